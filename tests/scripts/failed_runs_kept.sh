#!/usr/bin/env bash
# A script that fails keeps its folder for whoever reads the failure, and one that passes leaves
# nothing. Stand-in scripts that start as the real ones do (the library, a stand-in GAME in a
# folder of the test's own, a TMPDIR of each case's own, as the test command gives its scripts
# one that its end removes) write a picture, a game's log and a step into their folder, and end:
# - passing (status 0), skipped (77), or by a TERM midway (143): nothing is kept, and TMPDIR is
#   empty;
# - failing through the library's `fail`, and a run side by side failing beside one that passes:
#   TMPDIR is empty, the folder stands in `failed-script-runs` beside the GAME with the picture,
#   the log and the step (noted with its time) in it, and the FAILED line names the folder (the
#   failed run's own, side by side) where they are.
#   bash failed_runs_kept.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script '' "$@"

lib=$(dirname "$(readlink -f "$0")")/lib
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# The stand-in script: its run's files (a picture, the game's log, a step), then its end, as $1
# says: pass, skip, fail (the library's fail), side_by_side (a run that fails beside one that
# passes), or term (a wait that a TERM ends, once it has said "waiting").
cat >"$work/stand_in.sh" <<EOF
set -uo pipefail
. "$lib/side_by_side.bash"
start_script 'exe' "\$@"
files() {
  echo picture >"\$work/screen.png"
  echo "the game's last words" >"\$work/game.log"
  note_step "Alt+Enter given"
}
case \$STAND_IN_ENDS in
  pass) files && exit 0 ;;
  skip) files && exit 77 ;;
  fail) files && fail "the picture never came" ;;
  term) files && echo waiting && sleep 600 ;;
  side_by_side)
    # The runs claim no room in memory: the machine's real runs may hold it all.
    room_for_the_run() { :; }
    run() {
      files
      if [ "\$1" = failing ]; then say "the picture never came"; else passed; fi
    }
    runs=(passing failing)
    run_side_by_side run || exit 1
    ;;
esac
EOF

mkdir "$work/game"
printf '#!/bin/sh\n' >"$work/game/empires"
chmod +x "$work/game/empires"
kept_in=$work/game/failed-script-runs

# The case $1: the stand-in ends as $1 says, with the status $2. What it left goes before the
# next case.
ends_as() {
  local case=$1 want=$2 dir=$work/case-$1 status=0 files kept run said clock deadline
  mkdir -p "$dir/tmp"
  if [ "$case" = term ]; then
    # The TERM once it waits, 30 s at most by the clock; the script then has 15 s to end.
    start_unreported "$dir/pid" env STAND_IN_ENDS=term TMPDIR="$dir/tmp" \
      bash "$work/stand_in.sh" "$work/game/empires" >"$dir/out" 2>&1
    now_into clock
    deadline=$((clock + 30000000))
    until grep -q waiting "$dir/out" || [ "$clock" -ge "$deadline" ]; do
      sleep 0.05
      now_into clock
    done
    kill -TERM "$started_pid" 2>/dev/null
    deadline=$((clock + 15000000))
    while still_runs "$started_pid" "$started_start" && [ "$clock" -lt "$deadline" ]; do
      sleep 0.05
      now_into clock
    done
    still_runs "$started_pid" "$started_start" && kill -KILL "$started_pid" 2>/dev/null
    wait "$job" || status=$?
  else
    STAND_IN_ENDS=$case TMPDIR="$dir/tmp" timeout 60 bash "$work/stand_in.sh" \
      "$work/game/empires" >"$dir/out" 2>&1 || status=$?
  fi
  [ "$status" = "$want" ] || fail "$case: status $status, where $want: $(head -c 500 "$dir/out")"
  files=$(find "$dir/tmp" -mindepth 1 2>/dev/null | head -n 5)
  [ -z "$files" ] || fail "$case: its TMPDIR held: $files"
  kept=$(find "$kept_in" -mindepth 1 -maxdepth 1 2>/dev/null)
  if [[ $case == @(pass|skip|term) ]]; then
    [ -z "$kept" ] || fail "$case: a folder was kept: $kept"
  elif [ "$(wc -l <<<"$kept")" != 1 ] || [ ! -d "$kept" ]; then
    fail "$case: not one folder kept in $kept_in, but: ${kept:-none}"
  else
    run=$kept
    [ "$case" = fail ] || run=$kept/failing
    [ "$(cat "$run/screen.png" 2>/dev/null)" = picture ] || fail "$case: no picture in $run"
    [ -s "$run/game.log" ] || fail "$case: no game's log in $run"
    grep -qE '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} Alt\+Enter given$' "$run/steps.log" 2>/dev/null ||
      fail "$case: no step with its time in $run/steps.log: $(cat "$run/steps.log" 2>/dev/null)"
    said=$(grep '^FAILED: ' "$dir/out")
    [[ $said == *"the picture never came"*"(kept in $run)"* ]] ||
      fail "$case: the failure's line does not say where its folder is kept ($run): ${said:-none}"
    if [ "$case" = side_by_side ]; then
      [ ! -e "$kept/passing/screen.png" ] || [[ $said != *"(kept in $kept/passing)"* ]] ||
        fail "$case: the passing run's folder is named as the failure's"
    fi
  fi
  rm -rf "$kept_in"
}
ends_as pass 0
ends_as skip 77
ends_as term 143
ends_as fail 1
ends_as side_by_side 1
[ "$failed" = 0 ] || exit 1
echo "failed runs kept test passed"
