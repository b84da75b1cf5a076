#!/usr/bin/env bash
# Every variable declared in the game-state headers must be cleared by reset_all_variables.
#   bash reset_covers_every_variable.sh GAME SOURCE_FOLDER [HELPERS_FOLDER]
# (the GAME only holds its place: it reads the sources alone)
set -euo pipefail
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
start_script 'src' "$@"

# Not game state: what the tests set up around a game, which the reset must leave alone.
not_state=(empire_turn_hook)

# The names that `inline` variable declarations of the headers declare, one a line: every
# declarator of a list (`a = 0, b = 0`), braced or not (`x{0}`), over as many lines as it takes;
# comments say nothing, and functions and constants declare no state.
declared_names() {
  perl -0777 -ne '
    s{//[^\n]*}{}g; s{/\*.*?\*/}{}gs;
    while (/\binline\b(?!\s+constexpr\b)/g) {
      my $at = pos; my ($depth, $text, $function) = (0, "", 0);
      for (my $i = $at; $i < length; ++$i) {
        my $c = substr($_, $i, 1);
        $depth++ if $c =~ /[<({\[]/;
        $depth-- if $c =~ /[>)}\]]/;
        $function = 1 if $c eq "(" && $depth == 1 && $text !~ /[={]/ && $text !~ /</;
        last if $depth == 0 && ($c eq ";" || ($function && $c eq "}"));
        $text .= $c;
      }
      next if $function;
      # The declarators, split at the commas outside brackets.
      my ($level, $part, @parts) = (0, "");
      for my $c (split //, $text) {
        $level++ if $c =~ /[<({\[]/;
        $level-- if $c =~ /[>)}\]]/;
        if ($c eq "," && $level == 0) { push @parts, $part; $part = ""; } else { $part .= $c; }
      }
      push @parts, $part;
      for my $p (@parts) {
        $p =~ s/\s*(=|\{|\[).*//s;
        print "$1\n" if $p =~ /([A-Za-z_]\w*)\s*$/;
      }
    }' "$@"
}

# The reset's own text without its comments.
reset_text() {
  perl -0777 -pe 's{//[^\n]*}{}g; s{/\*.*?\*/}{}gs' "$1"
}

missing_names() {
  local headers_dir=$1 reset=$2 text names name
  text=$(reset_text "$reset")
  names=$(declared_names "$headers_dir"/*.h)
  [ -n "$names" ] || { echo "no variables found in $headers_dir" >&2; return 2; }
  for name in $names; do
    [[ " ${not_state[*]} " == *" $name "* ]] && continue
    grep -qw -- "$name" <<<"$text" || echo "$name"
  done
}

# The guard first proves on a made-up header that it sees every form of declaration.
cat >"$work/forms.h" <<'EOF'
// inline float in_a_comment = 0;
inline float plain = 0;
inline float braced{0};
inline float first = 0, second = 0;
inline platform::Table<float, 10,
                       10>
    over_lines;
inline std::string
    text_later;
inline constexpr int a_constant = 3;
inline int a_function(int x) { return x; }
inline std::function<void(int)> hook_like;
EOF
cat >"$work/reset.cpp" <<'EOF'
// plain braced first second over_lines text_later hook_like
EOF
found=$(missing_names "$work" "$work/reset.cpp" | sort | tr '\n' ' ')
want="braced first hook_like over_lines plain second text_later "
if [ "$found" != "$want" ]; then
  echo "the guard reads the declarations wrongly: found '$found', wanted '$want'" >&2
  exit 1
fi

missing=$(missing_names "$src/src/state" "$src/src/state/reset.cpp")
if [ -n "$missing" ]; then
  echo "not cleared by reset_all_variables:" $missing >&2
  exit 1
fi
