#!/usr/bin/env bash
# The game idle at a wait for the player must not spin a core: its CPU time (every thread, the
# audio thread included) over 10 seconds under a virtual display stays below 1 percent of one
# core, at the map prompt, with the pointer resting on the command bar during the hand-out, and
# while a human unit awaits orders at game speed 1 and at game speed 0 (the unit and the prompt
# blink on and on there). Beside the order loop at game speed 1 it measures that unit's guard
# activation, whose prompt flashes on every pass of some 25 ms, against the order loop's figure.
#   bash bench/idle_cpu.sh [executable]
# With IDLE_THREADS=1 it also lists each thread's share and its wake-ups; DISPLAY_NUMBER picks
# the virtual display's number.
set -euo pipefail
exe=${1:-build/empires}
seconds=10
limit_percent=1

command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 2; }
exe=$(readlink -f "$exe")
work=$(mktemp -d)
# Ends the process and waits for it: a TERM first (the game takes it as a close, at its next
# statement boundary), a KILL after ten seconds.
end_process() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then kill -KILL "$1" 2>/dev/null || true; fi
  wait "$1" 2>/dev/null || true
}
# The game goes before its display, so that it ends by its close, not by the display's loss, and
# no measure leaves a process behind.
cleanup() {
  [ -n "${game:-}" ] && end_process "$game"
  [ -n "${xvfb:-}" ] && end_process "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: the server picks a free number and tells it, or takes DISPLAY_NUMBER.
if [ -n "${DISPLAY_NUMBER:-}" ]; then
  echo "$DISPLAY_NUMBER" >"$work/display"
  Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do xdpyinfo -display ":$DISPLAY_NUMBER" >/dev/null 2>&1 && break; sleep 0.1; done
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
fi
[ -s "$work/display" ] || { echo "no virtual display could be started" >&2; exit 2; }
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

start_game() {
  if [ -n "${game:-}" ]; then
    end_process "$game"
    game=""
  fi
  (cd "$(dirname "$exe")" && exec "$exe") >"$work/game.log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no game window appeared" >&2; cat "$work/game.log" >&2; exit 1; }
  sleep 1
}

key() { xdotool key --window "$window" "$@"; sleep 0.5; }
answer() { xdotool type --window "$window" --delay 50 "$1"; key Return; }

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
  kill -0 "$game" 2>/dev/null || { echo "the game ended before the measure" >&2; exit 1; }
  local before after
  thread_times >"$work/threads.before"
  before=$(cpu_seconds)
  sleep "$seconds"
  kill -0 "$game" 2>/dev/null || { echo "the game ended during the measure" >&2; exit 1; }
  after=$(cpu_seconds)
  if [ "${IDLE_THREADS:-0}" = 1 ]; then
    thread_times | join - "$work/threads.before" |
      awk '{ ms = ($3 - $6) / 1e6; if (ms >= 0.5) printf "  %-16s %7.1f ms %5d wake-ups\n", $2, ms, $4 - $7 }'
  fi
  percent=$(awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * (a - b) / s }')
  echo "idle CPU at $place: ${percent}% of one core over ${seconds} s (limit ${2:-$limit_percent}%)"
  awk -v p="$percent" -v l="${2:-$limit_percent}" 'BEGIN { exit !(p < l) }' || failed=1
}

# The screen is 1024 by 768 in full screen, so a page pixel is 1.6 window pixels.
point_at() { xdotool mousemove --window "$window" $((($1 * 8 + 2) / 5)) $((($2 * 8 + 2) / 5)); }

# The built-in world, 30 cities, two human empires with names and colours, at game speed $1: then
# the hand-out.
new_game() {
  key Return
  key Return
  answer 2
  key Return
  answer Red
  answer 4
  answer Blue
  answer 9
  if [ -n "$1" ]; then answer "$1"; else key Return; fi
  sleep 1
}

# The first empire takes the northernmost city (held down a while: a pass of the hand-out reads
# the button once) and ends the hand-out; its army then awaits orders, the pointer resting at the
# middle of the map, where it steers no step.
first_army_awaits_orders() {
  point_at 240 38
  sleep 0.5
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
  sleep 0.5
  key Return
  point_at 320 160
  sleep 3
}

start_game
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

new_game ""
point_at 320 460
measure "the hand-out with the pointer on the command bar"
first_army_awaits_orders
measure "a human unit's orders at game speed 1"
order_loop_percent=$percent
guard_activation
measure "the guard activation at game speed 1" "$order_loop_percent"
xdotool click 3

start_game
key Escape
new_game 0
first_army_awaits_orders
measure "a human unit's orders at game speed 0"
exit $failed
