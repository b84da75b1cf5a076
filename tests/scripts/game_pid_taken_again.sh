#!/usr/bin/env bash
# The game's process is its pid and its start: on a busy machine a pid comes round again within
# seconds, and bash takes a background child's status as soon as it ends, so that a game that has
# ended may leave its pid to another process. Such a game must be gone to the library's look
# (`game_lives`), no signal of the run's (`signal_game`) may reach the process that took its pid,
# and its end (`game_gone`) must be its own status, never that process's, nor a wait for it: where
# another shell's process took the pid, and where this shell's own child did. So too where a run
# awaits the game's end with a bound (`game_gone_within`, which KILLs a game still there at the
# bound): the process that took the pid must live on (a picture tool's, it would leave its read
# empty), and the status read must be the game's. Staged in a pid namespace of the test's own,
# where the next pid can be chosen; where none can be made, the test is skipped.
#   bash game_pid_taken_again.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"

# Inside the namespace: each case, a line of its verdict.
if [ "${1:-}" = inside ]; then
  work=$2
  # The next process forked takes the pid $1.
  next_pid_is() { echo $(($1 - 1)) >/proc/sys/kernel/ns_last_pid; }
  # A stand-in game that ends in a moment with status 3, its pid free again once bash has its
  # status.
  ended_game() {
    (
      sleep 0.2
      exit 3
    ) &
    game=$!
    game_is_started
    for _ in $(seq 500); do [ -e "/proc/$game" ] || return 0; sleep 0.01; done
    echo "unstaged: the stand-in game's pid never came free"
    exit 3
  }
  for case in another_shells this_shells awaited_end; do
    taker=$case
    [ "$case" = awaited_end ] && taker=another_shells
    ended_game
    : >"$work/game.log"
    rm -f "$work/taker.status"
    if [ "$taker" = another_shells ]; then
      (
        next_pid_is "$game"
        sleep 30 &
        echo "$!" >"$work/taker"
        wait "$!"
        echo "$?" >"$work/taker.status"
      ) &
    else
      next_pid_is "$game"
      sleep 30 &
      echo "$!" >"$work/taker"
    fi
    for _ in $(seq 500); do [ -s "$work/taker" ] && break; sleep 0.01; done
    read -r taken <"$work/taker"
    rm -f "$work/taker"
    [ "$taken" = "$game" ] || { echo "unstaged: the pid went to $taken, not $game"; exit 3; }
    verdict=ok
    if [ "$case" = awaited_end ]; then
      awaited_from=""
      now_into awaited_from
      game_gone_within 5 "$awaited_from"
      [ "$status" = 3 ] || verdict="the wait for the game's end read the status \
${status:-none (the game KILLed as still there)}, not its status 3"
      # That process ends by this TERM (143) where the wait left it alone.
      kill -TERM "$taken" 2>/dev/null
      for _ in $(seq 1000); do [ -s "$work/taker.status" ] && break; sleep 0.01; done
      taker_status=""
      { read -r taker_status <"$work/taker.status"; } 2>/dev/null
      [ "$taker_status" != 137 ] ||
        verdict="the wait for the game's end KILLed $taker process that took its pid"
    else
      ! game_lives || verdict="the game lives on in $taker process that took its pid"
      signal_game TERM
      sleep 0.2
      [ -e "/proc/$taken" ] || verdict="a signal to the game ended $taker process that took its pid"
      clock_before=$SECONDS
      game_gone
      [ $((SECONDS - clock_before)) -lt 10 ] ||
        verdict="the look at the game's end waited for $taker process that took its pid"
      if [ "$taker" = another_shells ] && [ "$ended_status" != 3 ]; then
        verdict="the game's end was read as \"$ended_how\", not its status 3"
      elif [ "$taker" = this_shells ] && [ -n "$ended_status" ] && [ "$ended_status" != 3 ]; then
        verdict="the game's end was read as \"$ended_how\", not its own or unknown"
      fi
    fi
    { kill -KILL "$taken" && wait "$taken"; } 2>/dev/null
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
[ "$(grep -c ': ok$' <<<"$said")" = 3 ] || { echo "FAILED: not every case said: $said"; exit 1; }
[ "$failed" = 0 ] || exit 1
echo "game pid taken again test passed: $(tr '\n' ';' <<<"$said")"
