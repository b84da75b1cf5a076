#!/usr/bin/env bash
# The game idle at a prompt must not spin a core: its CPU time over 10 seconds, under a virtual
# display, stays below 2 percent of one core.
#   bash bench/idle_cpu.sh [executable] [xdotool key names to reach the prompt...]
# With no key names given, Escape is sent to leave the instructions for the map prompt; pass
# "none" to measure wherever the game waits first.
set -euo pipefail
exe=${1:-build/empires}
shift || true
keys=("$@")
[ ${#keys[@]} -eq 0 ] && keys=(Escape)
[ "${keys[0]}" = none ] && keys=()
seconds=10
limit_percent=2

command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 2; }
exe=$(readlink -f "$exe")
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: the server picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "no virtual display could be started" >&2; exit 2; }
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy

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
for key in "${keys[@]}"; do
  xdotool key --window "$window" "$key"
  sleep 0.5
done
sleep 2  # let start-up work settle

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
kill -0 "$game" 2>/dev/null || { echo "the game ended before the measure" >&2; exit 1; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
kill -0 "$game" 2>/dev/null || { echo "the game ended during the measure" >&2; exit 1; }
after=$(ticks)
percent=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "idle CPU: ${percent}% of one core over ${seconds} s (limit ${limit_percent}%)"
awk -v p="$percent" -v l="$limit_percent" 'BEGIN { exit !(p < l) }'
