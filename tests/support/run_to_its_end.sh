#!/usr/bin/env bash
# Runs a test program and fails where it ended before its run's end: a test that ends the whole
# process midway (a signal taken for the end, an _exit with any status) must not pass, nor the
# tests it left unrun. Either way a run that fails says its status. The test framework makes the file that TEST_PREMATURE_EXIT_FILE names as
# its run starts and removes it as the run ends. With --within, a run still going SECONDS after
# its start fails too, and is ended: for a run that no time limit of CTest's bounds.
#   bash run_to_its_end.sh [--within SECONDS] PROGRAM [ARGUMENT...]
set -u
within=""
if [ "${1:-}" = --within ] && [ $# -ge 2 ]; then
  within=$2
  shift 2
fi
if [ $# = 0 ] || [ "$1" = --within ] || [[ -n $within && ! $within =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash run_to_its_end.sh [--within SECONDS] PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
# The test programs draw on SDL's dummy driver, and those that need a window system make their
# own: the desktop the tests run from is none of theirs. Left its DISPLAY, SDL's start has the
# message bus library, where no session bus runs, start one on that display, which outlives the
# tests there.
unset DISPLAY WAYLAND_DISPLAY
# A signal that ends the run (Ctrl+C, or the end of the test command that runs it) ends this
# script with it, and the file goes too. The file's name is set before the file is made, by the
# shell alone, so that no signal comes between the two; a file of that name is left only by a
# process that had this pid and has gone.
mark=${TMPDIR:-/tmp}/test-run.$$
program="" timer="" starting=""
# Ends the bounded run's program, where it runs, and its timer, and waits for the program: the
# signal that ends the script may have reached the script alone. A signal between the program's
# start and the keeping of its pid finds the pid as the shell's last.
# shellcheck disable=SC2317 # called from the traps below
end_run() {
  [ -z "$starting" ] || program=$!
  [ -z "$timer" ] || kill -TERM "$timer" 2>/dev/null
  if [ -n "$program" ]; then
    kill -TERM "$program" 2>/dev/null
    wait "$program" 2>/dev/null
  fi
}
# The bounded run's program and every process below it (a death test's child, a server of a
# test's), into `tree`: found before any of them is ended, as a child whose parent has gone
# stands below that parent no more.
tree_of_program() {
  local stat line fields pid i
  local -A children=()
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    pid=${stat#/proc/}
    read -ra fields <<<"${line##*) }"
    children[${fields[1]}]+=" ${pid%/stat}"
  done
  tree=("$program")
  for ((i = 0; i < ${#tree[@]}; i++)); do
    # shellcheck disable=SC2206
    tree+=(${children[${tree[i]}]:-})
  done
}
trap 'end_run; rm -f "$mark"; exit 129' HUP
trap 'end_run; rm -f "$mark"; exit 130' INT
trap 'end_run; rm -f "$mark"; exit 143' TERM
: >"$mark" || exit 1
if [ -z "$within" ]; then
  TEST_PREMATURE_EXIT_FILE=$mark "$@"
  status=$?
else
  # In the script's background, where the script can watch the time, the program keeps Ctrl+C
  # and its standard input as in the foreground: bash would have it ignore Ctrl+C there.
  starting=1
  (
    trap - INT QUIT
    TEST_PREMATURE_EXIT_FILE=$mark exec "$@"
  ) <&0 &
  program=$!
  starting=""
  sleep "$within" &
  timer=$!
  ended=""
  wait -n -p ended "$program" "$timer"
  status=$?
  if [ "$ended" = "$program" ]; then
    program=""
    kill -TERM "$timer" 2>/dev/null
    wait "$timer" 2>/dev/null
    timer=""
  else
    timer=""
    echo "FAILED: ${1##*/} was still running $within s after its start, and was ended by that" \
      "bound (a TERM to it and to every process below it, a KILL 10 s after it)" >&2
    tree_of_program
    kill -TERM "${tree[@]}" 2>/dev/null
    for _ in $(seq 100); do
      left=()
      for pid in "${tree[@]}"; do
        { read -r line <"/proc/$pid/stat"; } 2>/dev/null || continue
        line=${line##*) }
        [ "${line%% *}" = Z ] || left+=("$pid")
      done
      [ ${#left[@]} != 0 ] || break
      sleep 0.1
    done
    [ ${#left[@]} = 0 ] || kill -KILL "${left[@]}" 2>/dev/null
    wait "$program" 2>/dev/null
    program=""
    rm -f "$mark"
    exit 124
  fi
fi
# A run that reached its end and still failed says its status: a fault at the process's exit (an
# exit handler's _exit, a sanitizer's check there) prints nothing else, its run's lines all passed.
if [ -e "$mark" ]; then
  rm -f "$mark"
  echo "FAILED: ${1##*/} ended before its run's end, with status $status" >&2
  [ "$status" != 0 ] || status=1
elif [ "$status" != 0 ]; then
  signal=""
  [ "$status" -le 128 ] || signal=" (SIG$(kill -l "$status" 2>/dev/null))"
  echo "FAILED: ${1##*/} reached its run's end and exited with status $status$signal" >&2
fi
exit "$status"
