#!/usr/bin/env bash
# The game's process is its pid and its start: on a busy machine a pid comes round again within
# seconds, and bash takes a background child's status as soon as it ends, so that a game that has
# ended may leave its pid to another process. Such a game must be gone to the library's look
# (`game_lives`), no signal of the run's (`signal_game`) may reach the process that took its pid,
# and its end (`game_gone`) must be its own status, never that process's, nor a wait for it: where
# another shell's process took the pid, and where this shell's own child did. So too where a run
# awaits the game's end with a bound (`game_gone_within`, which KILLs a game still there at the
# bound): the process that took the pid must live on (a picture tool's, it would leave its read
# empty), and the status read must be the game's, never a wait for that process, where this
# shell's own child took the pid too (bash then forgets the status of the child that had it, as
# a run that looks at its pictures a while after its game was KILLed meets). Staged in a pid
# namespace of the test's own, where the next pid can be chosen; where none can be made, the test
# is skipped.
#   bash game_pid_taken_again.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"

# Inside the namespace: each case, a line of its verdict.
if [ "${1:-}" = inside ]; then
  work=$2
  # The next process forked takes the pid $1.
  next_pid_is() { echo $(($1 - 1)) >/proc/sys/kernel/ns_last_pid; }
  # A stand-in game that ends in a moment with status 3, its pid free again once its waiter has
  # its status.
  ended_game() {
    start_game "$work/game.log" bash -c 'sleep 0.2; exit 3' ||
      { echo "unstaged: the stand-in game's start was never noted"; exit 3; }
    for _ in $(seq 500); do [ -e "/proc/$game" ] || return 0; sleep 0.01; done
    echo "unstaged: the stand-in game's pid never came free"
    exit 3
  }
  # The taker's pid comes back through a pipe that this shell reads with a builtin: a fork of this
  # shell's while another shell stages the pid (a poll's `sleep`) would take that pid first.
  mkfifo "$work/taker" || { echo "unstaged: no pipe for the taker's pid"; exit 3; }
  exec {taker_pipe}<>"$work/taker"
  # Each case: the taker of the pid, and how the run looks at the game's end (a look, or a wait
  # with a bound).
  for case in another_shells:look this_shells:look another_shells:wait this_shells:wait; do
    taker=${case%:*} how=${case#*:}
    ended_game
    rm -f "$work/taker.status"
    if [ "$taker" = another_shells ]; then
      (
        next_pid_is "$game"
        sleep 30 &
        echo "$!" >&"$taker_pipe"
        wait "$!"
        echo "$?" >"$work/taker.status"
      ) &
    else
      next_pid_is "$game"
      sleep 30 &
      echo "$!" >&"$taker_pipe"
    fi
    read -r -t 10 -u "$taker_pipe" taken || { echo "unstaged: the taker's pid never came"; exit 3; }
    [ "$taken" = "$game" ] || { echo "unstaged: the pid went to $taken, not $game"; exit 3; }
    verdict=ok
    clock_before=$SECONDS
    if [ "$how" = wait ]; then
      awaited_from=""
      now_into awaited_from
      game_gone_within 5 "$awaited_from"
      read_as="none (the game KILLed as still there)"
      [ -z "$status" ] || read_as=$ended_how
      [ "$status" != unknown ] || status=""
    else
      ! game_lives || verdict="the game lives on in $taker process that took its pid"
      signal_game TERM
      sleep 0.2
      [ -e "/proc/$taken" ] || verdict="a signal to the game ended $taker process that took its pid"
      game_gone
      status=$ended_status read_as=$ended_how
    fi
    [ $((SECONDS - clock_before)) -lt 10 ] ||
      verdict="the $how at the game's end waited for $taker process that took its pid"
    [ "$status" = 3 ] || verdict="the $how at the game's end read \"$read_as\", not its status 3"
    # That process ends by this TERM (143) where nothing of the run's KILLed it.
    kill -TERM "$taken" 2>/dev/null
    taker_status=""
    if [ "$taker" = this_shells ]; then
      wait "$taken" 2>/dev/null
      taker_status=$?
    else
      for _ in $(seq 1000); do [ -s "$work/taker.status" ] && break; sleep 0.01; done
      { read -r taker_status <"$work/taker.status"; } 2>/dev/null
    fi
    [ "$taker_status" != 137 ] || verdict="the $how at the game's end KILLed $taker process that took its pid"
    echo "$case: $verdict"
  done
  exit 0
fi

start_script '' "$@"
command -v unshare >/dev/null || { echo "skipped: unshare is not installed"; exit 77; }
probe() { echo 1 >/proc/sys/kernel/ns_last_pid; }
unshare --user --map-root-user --pid --fork --mount-proc -- "$BASH" -c "$(declare -f probe); probe" \
  2>/dev/null || { echo "skipped: no pid namespace whose next pid can be chosen can be made"; exit 77; }
failed=0
# A case stuck waiting ends with the namespace's bound.
# Bash's own word on a process it ended goes to standard error, kept apart.
said=$(timeout 60 unshare --user --map-root-user --pid --fork --mount-proc -- \
  "$BASH" "$0" inside "$work" 2>"$work/inside.err")
status=$?
said+=$(sed 's/^/(standard error) /' "$work/inside.err" | grep -v ' Killed ' | sed '1s/^/\n/')
if [ "$status" = 3 ]; then
  echo "skipped: $said"
  exit 77
fi
[ "$status" = 0 ] || { echo "FAILED: the cases ended with status $status: $said"; exit 1; }
while read -r line; do
  case $line in
    *": ok") ;;
    *) echo "FAILED: $line"; failed=1 ;;
  esac
done <<<"$said"
[ "$(grep -c ': ok$' <<<"$said")" = 4 ] || { echo "FAILED: not every case said: $said"; exit 1; }
[ "$failed" = 0 ] || exit 1
echo "game pid taken again test passed: $(tr '\n' ';' <<<"$said")"
