#!/usr/bin/env bash
# The real game started where no display can be opened (DISPLAY unset, as from a remote shell;
# DISPLAY naming a server that is not running, or one that refuses the game) ends at once with
# status 1 and a line on standard error that says why, and never a false why, instead of running
# unseen; where SDL's dummy driver is asked for by name (the window tests do), it opens on it.
#   bash no_display.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
exe=$(readlink -f "$1")

work=$(mktemp -d)
# shellcheck source=lib/virtual_display.bash
. "$(dirname "$0")/lib/virtual_display.bash"
xvfb=""
trap '[ -n "$xvfb" ] && end_process "$xvfb"; rm -rf "$work"' EXIT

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

# A display number that no server holds, from $1 on.
free_display_number() {
  number=$1
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
}

free_display_number 200
run_game DISPLAY=":$number"
ended_saying "DISPLAY=:$number, no server" \
  "cannot start the display: no window system answered at DISPLAY=:$number"

# A server that admits only the holders of its cookie, and the game without it (a wrong one, or
# none, as after su or sudo to another user): a server answered, so the game must not say that
# none did.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null && command -v xdpyinfo >/dev/null; then
  # A client finds its cookie by the display's number, which is so chosen beforehand.
  free_display_number $((number + 1))
  xauth -q -f "$work/auth" add ":$number" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" \
    2>/dev/null
  xauth -q -f "$work/wrong" add ":$number" . 0123456789abcdef0123456789abcdef 2>/dev/null
  display_options+=(-auth "$work/auth")
  if ! XAUTHORITY="$work/auth" DISPLAY_NUMBER=$number start_display 640x480; then
    fail "no virtual display with a cookie could be started"
  else
    for authority in "$work/wrong" "$work/none"; do
      run_game DISPLAY="$DISPLAY" XAUTHORITY="$authority"
      ended_saying "a server that refuses the game (XAUTHORITY=${authority##*/})" \
        "cannot start the display: the window system at DISPLAY=$DISPLAY refused the connection"
    done
    end_process "$xvfb"
  fi
else
  echo "a server that refuses the game: skipped, Xvfb, xauth or xdpyinfo is not installed"
fi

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
