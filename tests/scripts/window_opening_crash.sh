#!/usr/bin/env bash
# The window system's libraries crashing while the real game's window opens: the game ends with
# status 1 and the one line that says so, never by the crash. A library of the tests' own, loaded
# ahead of SDL, makes the window's making crash; SDL's dummy driver, asked for by name, needs no
# display.
#   bash window_opening_crash.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# (the SOURCE_FOLDER only holds its place; the crashing library stands in the HELPERS_FOLDER)
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe helpers' "$@"
crash=$helpers/libwindow_system_crash.so

use_virtual_display
[ -f "$crash" ] || fail "no crashing library at $crash"

# The sanitized game's runtime wants to be the first library loaded: the crashing one comes first.
export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
expected="cannot start the display: the window system failed while the window opened"
game_within 60 -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy LD_PRELOAD="$crash"
# Without the guard the sanitizers end the process with status 1 too, after a report of their
# own: the line must be all the game says.
if [ -n "$timed_out" ]; then
  fail "the game was still running a minute after it started"
elif [ "$status" != 1 ]; then
  game_ended_with "$status"
  fail "the game ended $ended_how, not with status 1"
elif [ "$(cat "$work/game.log")" != "$expected" ]; then
  fail "the game did not say \"$expected\" and nothing else"
fi
echo "window-opening-crash test passed"
