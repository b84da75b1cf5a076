#!/usr/bin/env bash
# The game idle at a wait for the player must not spin a core: its CPU time (every thread, the
# audio thread included) over 10 seconds under a virtual display stays below 1 percent of one
# core, at the map prompt, with the pointer resting on the command bar during the hand-out, and
# while a human unit awaits orders at game speed 1 and at game speed 0 (the unit and the prompt
# blink on and on there). Beside the order loop at game speed 1 it measures that unit's guard
# activation, whose prompt flashes on every pass of some 25 ms, against the order loop's figure.
#   bash bench/idle_cpu.sh [executable]
# With IDLE_THREADS=1 it also lists each thread's share and its wake-ups; the virtual display
# takes the first free number from DISPLAY_NUMBER (0 where it is unset).
set -euo pipefail
# The scripts' library before anything else: a signal ends the measure at any moment of it.
# shellcheck source=../tests/scripts/lib/virtual_display.bash
. "${0%"${0##*/}"}../tests/scripts/lib/virtual_display.bash"
run_as_two_shells "$@"
exe=${1:-build/empires}
seconds=10
limit_percent=1

for tool in Xvfb xdotool xwininfo xdpyinfo import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
exe=$(readlink -f "$exe")
make_work_folder
use_virtual_display

if ! start_display 1024x768; then
  echo "no virtual display could be started: $display_failure" >&2
  exit 2
fi

fresh_game() {
  [ -z "${game:-}" ] || end_game
  launch_game
  find_window || { echo "no game window appeared: $why" >&2; cat "$work/game.log" >&2; exit 1; }
  sleep 1
}

# CPU time of the whole process in seconds, from the scheduler's nanoseconds per thread.
cpu_seconds() {
  cat /proc/"$game"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }'
}

# Per thread: name, CPU nanoseconds and voluntary switches (its wake-ups).
thread_times() {
  for t in /proc/"$game"/task/*; do
    echo "$(basename "$t") $(tr ' ' '_' <"$t/comm") $(cut -d' ' -f1 "$t/schedstat")" \
      "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status")"
  done 2>/dev/null
}

failed=0
percent=0
measure() {
  local place=$1
  sleep 2  # let the work of getting there settle
  game_lives ||
    { game_gone && echo "the game ended before the measure, $ended_how" >&2; exit 1; }
  local before after
  thread_times >"$work/threads.before"
  before=$(cpu_seconds)
  sleep "$seconds"
  game_lives ||
    { game_gone && echo "the game ended during the measure, $ended_how" >&2; exit 1; }
  after=$(cpu_seconds)
  if [ "${IDLE_THREADS:-0}" = 1 ]; then
    thread_times | join - "$work/threads.before" |
      awk '{ ms = ($3 - $6) / 1e6; if (ms >= 0.5) printf "  %-16s %7.1f ms %5d wake-ups\n", $2, ms, $4 - $7 }'
  fi
  percent=$(awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * (a - b) / s }')
  echo "idle CPU at $place: ${percent}% of one core over ${seconds} s (limit ${2:-$limit_percent}%)"
  awk -v p="$percent" -v l="${2:-$limit_percent}" 'BEGIN { exit !(p < l) }' || failed=1
}

# The first empire's army awaits orders, the pointer resting at the middle of the map, where it
# steers no step.
first_army_awaits_orders() {
  first_empire_takes_a_city
  point_at 320 160
  sleep 3
}

fresh_game
key Escape  # out of the instructions
measure "the map prompt"

# The army's guard activation: a right click on the guard button (bar button 11, third row,
# second column), then the pointer back on the map, where no guarded unit lies near it.
guard_activation() {
  point_at 190 470
  sleep 0.5
  xdotool click 3
  sleep 0.5
  point_at 320 160
}

new_game_of_two_humans ""
sleep 1
point_at 320 460
measure "the hand-out with the pointer on the command bar"
first_army_awaits_orders
measure "a human unit's orders at game speed 1"
order_loop_percent=$percent
guard_activation
measure "the guard activation at game speed 1" "$order_loop_percent"
xdotool click 3

fresh_game
key Escape
new_game_of_two_humans 0
sleep 1
first_army_awaits_orders
measure "a human unit's orders at game speed 0"
exit $failed
