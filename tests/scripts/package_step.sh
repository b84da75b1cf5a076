#!/usr/bin/env bash
# `bash build.sh play`'s package step on a copy of the script, with stand-ins for the package
# tools, cmake and the game, on a PATH of the test's own: as a user with sudo missing or refusing,
# where packages are missing, the script must end with a failure, saying in its last line which
# packages to install as root (the package lists updated first, as the script itself does), before
# it installs or builds anything; with sudo granting, and as root, it updates the lists, installs
# just the missing ones and goes on to the game; with nothing missing it needs no sudo. Then
# `build.sh test`'s packages must give every tool that a script needs.
#   bash package_step.sh GAME SOURCE_FOLDER [HELPERS_FOLDER]
# (the GAME only holds its place: it runs a stand-in)
set -uo pipefail
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
start_script 'src' "$@"

# One stand-in for each tool, by the name it is called by: it notes its call in $STUB_CALLS. The
# packages in $STUB_MISSING are not installed (all of them where it says `all`); id says
# $STUB_UID; sudo refuses where $STUB_SUDO is `refuses`, and runs the command otherwise.
cat >"$work/stub" <<EOF
#!$BASH
case \${0##*/} in
  dpkg-query)
    [ "\$STUB_MISSING" = all ] && exit 1
    [[ " \$STUB_MISSING " == *" \${*: -1} "* ]] && exit 1
    echo "install ok installed" && exit 0
    ;;
  id) echo "\$STUB_UID" && exit 0 ;;
  nproc) echo 2 && exit 0 ;;
  sudo)
    [ "\$STUB_SUDO" = refuses ] && echo "Sorry, user player may not run sudo." >&2 && exit 1
    exec "\$@"
    ;;
esac
echo "\${0##*/} \$*" >>"\$STUB_CALLS"
EOF
chmod +x "$work/stub"

cases=0
failures=0
# One case: its name, the user's id, sudo (`missing`, `refuses` or `grants`), the packages
# missing, the status (0 or `fail`), and the last line the script must say ("" for none of its
# own); a case that goes on updates the package lists and installs the missing ones (with apt-get,
# where any are missing) and starts the game.
check() {
  local name=$1 uid=$2 sudo=$3 missing=$4 want=$5 line=$6 dir tool status
  cases=$((cases + 1))
  dir=$work/$name
  mkdir -p "$dir/bin" "$dir/copy/build-play"
  cp "$src/build.sh" "$dir/copy/"
  ln -s "$work/stub" "$dir/copy/build-play/empires"
  for tool in dpkg-query id nproc apt-get cmake; do ln -s "$work/stub" "$dir/bin/$tool"; done
  [ "$sudo" = missing ] || ln -s "$work/stub" "$dir/bin/sudo"
  for tool in dirname grep; do ln -s "$(command -v "$tool")" "$dir/bin/$tool"; done
  touch "$dir/calls"
  STUB_CALLS=$dir/calls STUB_MISSING=$missing STUB_UID=$uid STUB_SUDO=$sudo PATH=$dir/bin \
    "$BASH" "$dir/copy/build.sh" play >"$dir/out" 2>&1
  status=$?
  local why=""
  if [ "$want" = 0 ] && [ "$status" != 0 ]; then
    why="the script ended with status $status, not 0"
  elif [ "$want" = fail ] && [ "$status" = 0 ]; then
    why="the script ended with status 0"
  elif [ -n "$line" ] && [ "$(tail -n 1 "$dir/out")" != "$line" ]; then
    why="its last line is not \"$line\""
  elif [ "$want" = fail ] && [ -s "$dir/calls" ]; then
    why="it installed or built something"
  elif [ "$want" = 0 ] && ! grep -qx "empires " "$dir/calls"; then
    why="the game did not start"
  elif [ "$want" = 0 ] && [ -n "$missing" ] &&
    ! grep -qxF "apt-get install -y --no-install-recommends $missing" "$dir/calls"; then
    why="apt-get did not install just the missing packages"
  elif [ "$want" = 0 ] && [ -n "$missing" ] &&
    [ "$(grep -m 1 "^apt-get" "$dir/calls")" != "apt-get update" ]; then
    why="apt-get did not update the package lists first, as the line to run as root says"
  elif [ -z "$missing" ] && grep -q "^apt-get" "$dir/calls"; then
    why="apt-get ran with nothing missing"
  fi
  [ -z "$why" ] && return
  echo "FAILED: $name: $why" >&2
  sed 's/^/  output: /' "$dir/out" >&2
  sed 's/^/  called: /' "$dir/calls" >&2
  failures=$((failures + 1))
}
as_root="run as root: apt-get update && apt-get install cmake libsdl2-dev"
check sudo_missing 1000 missing "cmake libsdl2-dev" fail "sudo is missing: $as_root"
check sudo_refuses 1000 refuses "cmake libsdl2-dev" fail \
  "sudo could not install the missing packages: $as_root"
check sudo_grants 1000 grants "cmake libsdl2-dev" 0 ""
check as_root 0 missing "cmake libsdl2-dev" 0 ""
check nothing_missing 1000 missing "" 0 ""

# `build.sh test`'s packages hold every tool that a script needs (where one is missing the script
# is skipped): each tool that a script names, to `require_tools` or to `command -v`, comes from
# one of the packages, or from one they depend on, or from an essential one. Which package gives
# a tool is read from dpkg, for the tools installed here. The packages are the ones the command
# would install where all were missing.
needs_tools() {
  grep -ohE 'require_tools( [A-Za-z][-A-Za-z0-9_.+]*)+|command -v [A-Za-z][-A-Za-z0-9_.+]*' \
    "$src"/tests/scripts/*.sh "$src"/tests/scripts/lib/*.bash |
    sed -E 's/^(require_tools|command -v) //' | tr ' ' '\n' | sort -u
}
# The installed packages that the packages on standard input bring: themselves and all they
# depend on, each alternative of a dependency, and the providers of a virtual one.
brought() {
  local package depends provides status name next
  local -A depend_on=() providers=() taken=()
  local -a queue
  while IFS=$'\t' read -r package status depends provides; do
    [ "$status" = "ii " ] || continue
    depend_on[$package]=$depends
    for name in ${provides//,/ }; do
      [[ $name == [a-z0-9]* ]] && providers[$name]+=" $package"
    done
  done < <(dpkg-query -W \
    -f='${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\n')
  mapfile -t queue
  for ((next = 0; next < ${#queue[@]}; next++)); do
    name=${queue[next]%%:*}
    [ -z "${taken[$name]:-}" ] || continue
    taken[$name]=1
    echo "$name"
    depends=${depend_on[$name]:-}
    for package in ${depends//[,|]/ } ${providers[$name]:-}; do
      [[ ! $package =~ ^[a-z0-9][a-z0-9+.:-]*$ ]] || queue+=("$package")
    done
  done
}
# The places of the tool $1 in PATH, in order (one of the machine's own may stand first), each as
# found and as its links lead, each with /usr and without (dpkg may have either).
places_of() {
  local path file
  for path in $(type -ap "$1"); do
    for file in "$path" "$(readlink -f "$path")"; do
      echo "$file"
      [ "${file#/usr/}" = "$file" ] || echo "${file#/usr}"
    done
  done
}
skipped=""
cases=$((cases + 1))
dir=$work/test_packages
mkdir -p "$dir/bin" "$dir/copy/tests/scripts/lib"
cp "$src/build.sh" "$dir/copy/"
cp "$src/tests/scripts/lib/processes.bash" "$dir/copy/tests/scripts/lib/"
for tool in dpkg-query id sudo; do ln -s "$work/stub" "$dir/bin/$tool"; done
touch "$dir/calls"
STUB_CALLS=$dir/calls STUB_MISSING=all STUB_UID=1000 STUB_SUDO=refuses PATH=$dir/bin:$PATH \
  "$BASH" "$dir/copy/build.sh" test >"$dir/out" 2>&1
line=$(tail -n 1 "$dir/out")
packages=${line#*apt-get install }
if [ "$packages" = "$line" ]; then
  echo "FAILED: test_packages: build.sh test named no packages to install:" >&2
  sed 's/^/  output: /' "$dir/out" >&2
  failures=$((failures + 1))
else
  declare -A given=() owner=()
  while read -r package; do given[$package]=1; done < <(tr ' ' '\n' <<<"$packages" | brought)
  mapfile -t tools < <(needs_tools)
  # Which package gives each place, from one look at dpkg's lists.
  while IFS= read -r line; do
    [[ $line != diversion* ]] || continue
    package=${line%%: /*}
    package=${package%%[:,]*}
    owner[${line#*: }]=$package
  done < <(for tool in "${tools[@]}"; do places_of "$tool"; done | sort -u |
    xargs -r -d '\n' dpkg-query -S 2>/dev/null)
  for tool in "${tools[@]}"; do
    package=""
    while read -r place; do
      package=${owner[$place]:-}
      [ -z "$package" ] || break
    done < <(places_of "$tool")
    if [ -z "$package" ]; then
      echo "skipped: which package gives $tool is not known: none installed here gives it"
      skipped=1
    elif [ -z "${given[$package]:-}" ] &&
      [ "$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)" != yes ]; then
      echo "FAILED: test_packages: $tool, which a script needs, comes from $package, which" \
        "build.sh test does not install (its packages: $packages)" >&2
      failures=$((failures + 1))
    fi
  done
fi
[ "$failures" = 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "package step test: the other cases passed"
  exit 77
fi
echo "package step test passed: $cases cases"
