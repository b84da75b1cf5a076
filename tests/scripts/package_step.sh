#!/usr/bin/env bash
# `bash build.sh play`'s package step on a copy of the script, with stand-ins for the package
# tools, cmake and the game, on a PATH of the test's own: as a user with sudo missing or refusing,
# where packages are missing, the script must end with a failure, saying in its last line which
# packages to install as root (the package lists updated first, as the script itself does), before
# it installs or builds anything; with sudo granting, and as root, it updates the lists, installs
# just the missing ones and goes on to the game; with nothing missing it needs no sudo.
#   bash package_step.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
src=$2

make_work_folder
end_left() {
  end_processes_below "$BASHPID"
  rm -rf "$work"
}
trap end_left EXIT

# One stand-in for each tool, by the name it is called by: it notes its call in $STUB_CALLS. The
# packages in $STUB_MISSING are not installed; id says $STUB_UID; sudo refuses where
# $STUB_SUDO is `refuses`, and runs the command otherwise.
cat >"$work/stub" <<EOF
#!$BASH
case \${0##*/} in
  dpkg-query)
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
[ "$failures" = 0 ] || exit 1
echo "package step test passed: $cases cases"
