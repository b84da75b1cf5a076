#!/usr/bin/env bash
# Every other script refuses the wrong arguments at once, with status 2 and one line, its usage:
# given one argument fewer than it needs, and given a HELPERS_FOLDER that is no such folder (the
# path of destroy_window itself, and a path to nothing) beside the right GAME and SOURCE_FOLDER.
# Each usage line names the arguments as its script's header does.
#   bash arguments.sh GAME SOURCE_FOLDER HELPERS_FOLDER
set -uo pipefail
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
start_script 'exe src helpers' "$@"

failed=0 cases=0
# The script $1 given the arguments after it must refuse them with its usage line, `$usage` as
# its header has it; $what says the case.
refused() {
  local script=$1 status=0 said
  shift
  cases=$((cases + 1))
  # In the background, so that a signal to this script ends it at once; one that takes the
  # arguments runs no longer than the bound.
  timeout -k 5 20 bash "$script" "$@" >"$work/out" 2>&1 &
  wait "$!" || status=$?
  said=$(head -c 400 "$work/out")
  if [ "$status" != 2 ] || [ "$(wc -l <"$work/out")" != 1 ] ||
    [[ $said != "usage: bash $script $usage ("*")" ]]; then
    echo "FAILED: ${script##*/} $what: status $status, saying: $said" >&2
    failed=1
  fi
}

for script in "${0%/*}"/*.sh; do
  [ "$script" -ef "$0" ] && continue
  usage=$(sed -n "s/^#   bash ${script##*/} //p" "$script")
  if [ -z "$usage" ]; then
    echo "FAILED: ${script##*/} has no header line \"#   bash ${script##*/} ...\"" >&2
    failed=1
    continue
  fi
  # The arguments it needs stand before the first bracket.
  read -r -a needed <<<"${usage%%[*}"
  given=("$exe" "$src" "$helpers")
  if [ "${#needed[@]}" -gt 0 ]; then
    what="given $((${#needed[@]} - 1)) of the ${#needed[@]} arguments it needs"
    refused "$script" "${given[@]:0:${#needed[@]}-1}"
  fi
  for wrong in "$helpers/destroy_window" /nonexistent; do
    what="given the HELPERS_FOLDER $wrong"
    refused "$script" "$exe" "$src" "$wrong"
  done
done

[ "$failed" = 0 ] || exit 1
echo "arguments test passed: $cases cases"
