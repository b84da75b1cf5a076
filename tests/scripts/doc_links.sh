#!/usr/bin/env bash
# Every relative link of README.md, of the pages in docs/ and of tests/README.md leads somewhere:
# to a file or folder of the source, and, where it names a heading (#...), to a heading of that
# page.
#   bash doc_links.sh GAME SOURCE_FOLDER [HELPERS_FOLDER]
# (the GAME only holds its place: it reads the pages alone)
set -euo pipefail
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
start_script 'src' "$@"

# The broken links of the pages named, one a line: "page: target".
broken_links() {
  perl -e '
    use strict; use warnings;
    # A heading'"'"'s anchor as the pages'"'"' viewer makes it: lower case, the punctuation gone
    # but for hyphens and underscores, each space a hyphen; a repeated one gets -1, -2 and so on.
    sub anchors {
      my ($file) = @_;
      my (%seen, %anchors, $fenced);
      local $/ = "\n";
      open my $in, "<:encoding(UTF-8)", $file or return undef;
      while (my $line = <$in>) {
        if ($line =~ /^\s*```/) { $fenced = !$fenced; next; }
        next if $fenced || $line !~ /^#{1,6}\s+(.*?)\s*#*\s*$/;
        my $slug = lc $1;
        $slug =~ s/`//g;
        $slug =~ s/[^\w\- ]//g;
        $slug =~ s/ /-/g;
        my $n = $seen{$slug}++;
        $anchors{$n ? "$slug-$n" : $slug} = 1;
      }
      return \%anchors;
    }
    for my $page (@ARGV) {
      open my $in, "<:encoding(UTF-8)", $page or die "cannot read $page\n";
      local $/;
      my $text = <$in>;
      $text =~ s/^\s*```.*?^\s*```[^\n]*$//gms;  # fenced code
      $text =~ s/`[^`\n]*`//g;                   # code spans
      (my $dir = $page) =~ s{[^/]*$}{};
      while ($text =~ /\]\(\s*([^)\s]+)(?:\s+"[^"]*")?\s*\)/g) {
        my $target = $1;
        next if $target =~ /^[a-z][a-z0-9+.-]*:/i;  # a web address, mail
        my ($path, $anchor) = $target =~ /^([^#]*)(?:#(.*))?$/;
        my $file = $path eq "" ? $page : "$dir$path";
        if (!-e $file) { print "$page: $target\n"; next; }
        next unless defined $anchor;
        my $anchors = -f $file && $file =~ /\.md$/ ? anchors($file) : undef;
        print "$page: $target\n" unless $anchors && $anchors->{$anchor};
      }
    }' "$@"
}

# The check first proves on pages of its own that it finds each kind of broken link, and passes
# the good ones.
mkdir -p "$work/pages/docs"
cat >"$work/pages/README.md" <<'EOF'
# A page

![a picture](docs/picture.png) and [a guide](docs/guide.md#its-second-part), over
[two
lines](docs/guide.md), [here](#a-page), [a web page](https://example.org/x), `[code](nowhere.md)`,
[a lost page](docs/lost.md), [a lost heading](docs/guide.md#no-such-part).

    ```
    [in code](nowhere.md)
    ```
EOF
cat >"$work/pages/docs/guide.md" <<'EOF'
# The guide's title

Back to [the start](../README.md#a-page), to [the same name twice](#a-part-1), to
[the title](#the-guides-title) and to [a lost start](../README.md#the-start).

## Its second part
## A part
## A part
EOF
: >"$work/pages/docs/picture.png"
found=$(cd "$work/pages" && broken_links README.md docs/*.md | tr '\n' '|')
want="README.md: docs/lost.md|README.md: docs/guide.md#no-such-part|docs/guide.md: ../README.md#the-start|"
if [ "$found" != "$want" ]; then
  echo "FAILED: the check reads the links wrongly: found '$found', wanted '$want'" >&2
  exit 1
fi

cd "$src"
broken=$(broken_links README.md docs/*.md tests/README.md)
if [ -n "$broken" ]; then
  echo "FAILED: links that lead nowhere:" >&2
  echo "$broken" >&2
  exit 1
fi
echo "doc links test passed: $(grep -o "](" README.md docs/*.md tests/README.md | wc -l) links"
