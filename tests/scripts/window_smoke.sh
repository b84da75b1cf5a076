#!/usr/bin/env bash
# The real game under a virtual display: it opens its window, shows a picture, takes keys and
# ends on Break with status 0.
#   bash window_smoke.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
exe=$(readlink -f "$1")

# Without a virtual display there is nothing to run: CTest reports status 77 as skipped.
for tool in Xvfb xdotool xwininfo import xdpyinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# A display of our own: the server picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display could be started"
export DISPLAY=":$(head -1 "$work/display")"

export SDL_AUDIODRIVER=dummy
# In the sanitized build the display's libraries (the message bus, the GL driver) leave
# allocations behind at exit that are not the game's; the unit tests check the game's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
(cd "$(dirname "$exe")" && exec "$exe") >"$work/game.log" 2>&1 &
game=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned Untitled"
# The game asks for full screen at start, so the window is at least the page's size.
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r width height <<<"$size"
[ "$width" -ge 640 ] && [ "$height" -ge 480 ] || fail "the window is only $width by $height"

# Not blank: the picture holds more than one colour.
colours() { import -window "$window" "$work/$1.png" 2>/dev/null &&
  convert "$work/$1.png" -format '%k' info: 2>/dev/null; }
# The sanitized build on a busy machine is slow: each step gets twenty seconds.
shown=0
for _ in $(seq 100); do
  n=$(colours first || echo 0)
  [ "${n:-0}" -gt 1 ] && shown=1 && break
  sleep 0.2
done
[ "$shown" = 1 ] || fail "the window shows a blank picture"

# Pixels that differ between two pictures.
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d. -f1 || true; }
# More than the blinking cursor bar of a prompt: a new picture.
big_change=2000
# Wait until start-up has settled (the switch to full screen, the first prompt).
settled=0
for _ in $(seq 40); do
  sleep 0.5
  colours latest >/dev/null || continue
  n=$(differing first latest)
  mv "$work/latest.png" "$work/first.png"
  [ "${n:-$big_change}" -le "$big_change" ] 2>/dev/null && settled=1 && break
done
[ "$settled" = 1 ] || fail "the picture never settled"

# Keys reach the game: Esc leaves the instructions, and Enter at the map prompt draws the map.
xdotool key --window "$window" Escape
sleep 0.5
xdotool key --window "$window" Return
changed=0
for _ in $(seq 100); do
  sleep 0.2
  if ! kill -0 "$game" 2>/dev/null; then changed=1; break; fi
  colours second >/dev/null || continue
  n=$(differing first second)
  if [ "${n:-0}" -gt "$big_change" ] 2>/dev/null; then
    changed=1
    break
  fi
done
[ "$changed" = 1 ] || fail "the picture did not change after the keys"

# Break ends the game with status 0. It takes effect at the game's next statement boundary; the
# Enter above may have started the world map, whose outline is one drawing statement that a
# sanitized build on a busy machine takes seconds to finish.
if kill -0 "$game" 2>/dev/null; then
  # A synthetic chord can reach the game without its Ctrl and count as Pause; Break still ends a
  # paused game, so a second try settles it.
  for _ in 1 2; do
    xdotool key --window "$window" ctrl+Pause
    for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null || break
  done
  kill -0 "$game" 2>/dev/null && fail "Break did not end the game"
fi
wait "$game"
status=$?
game=""
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "window smoke test passed"
