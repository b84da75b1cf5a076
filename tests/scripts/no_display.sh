#!/usr/bin/env bash
# The real game started where no display can be opened (DISPLAY unset, as from a remote shell or a
# text console; DISPLAY naming a server that is not running) ends at once with status 1 and a line
# on standard error that says why, instead of running unseen; where SDL's dummy driver is asked
# for by name (the window tests do), it opens on it.
#   bash no_display.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
exe=$(readlink -f "$1")

work=$(mktemp -d)
# shellcheck source=lib/virtual_display.bash
. "$(dirname "$0")/lib/virtual_display.bash"
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAILED: $*" >&2
  sed 's/^/  game: /' "$work/game.log" >&2
  failed=1
}

# Starts the game with the environment changes given and waits at most 10 s for its end (a hang
# is killed); sets `status`, 124 for a game still there.
run_game() {
  (cd "$(dirname "$exe")" &&
    exec timeout -k 5 10 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$exe") >"$work/game.log" 2>&1
  status=$?
}
# The game ended with status 1 and said why: the line $2.
ended_saying() {
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    fail "$1: the game was still running 10 s after it started"
  elif [ "$status" != 1 ]; then
    fail "$1: the game ended with status $status"
  elif ! grep -qxF "$2" "$work/game.log"; then
    fail "$1: the game did not say \"$2\""
  fi
}

run_game -u DISPLAY
ended_saying "DISPLAY unset" "cannot start the display: DISPLAY is not set"

# A display number that no server holds.
number=200
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
run_game DISPLAY=":$number"
ended_saying "DISPLAY=:$number, no server" \
  "cannot start the display: no window system answered at DISPLAY=:$number"

# Asked for by name, the dummy driver opens: the game runs (at its instructions) until a TERM,
# which it takes as a close.
(cd "$(dirname "$exe")" && exec env -u DISPLAY SDL_VIDEODRIVER=dummy "$exe") >"$work/game.log" \
  2>&1 &
game=$!
sleep 2
if ! kill -0 "$game" 2>/dev/null; then
  wait "$game"
  fail "SDL_VIDEODRIVER=dummy: the game ended at once with status $?"
else
  end_process "$game"
  if [ "$ended_status" = 137 ]; then
    fail "SDL_VIDEODRIVER=dummy: the game did not end within 10 s of a TERM"
  elif [ "$ended_status" != 0 ]; then
    fail "SDL_VIDEODRIVER=dummy: after a TERM the game ended with status $ended_status"
  fi
fi

[ "$failed" = 0 ] || exit 1
echo "no-display test passed"
