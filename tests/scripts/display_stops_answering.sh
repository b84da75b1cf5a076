#!/usr/bin/env bash
# The real game under a virtual display that stops answering once the window is open (the X
# server stopped, as a desktop that hangs), at the instructions and while the test game plays: a
# TERM, and in other runs a Ctrl+C, must still end the game within 5 s, with status 0 and only the
# line that it left its window to the window system; the game that does not end is killed.
#   bash display_stops_answering.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each on a display of its own; DISPLAY_NUMBER=N gives them :N, :N+1
# and so on instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/stopped_display.bash
. "${0%"${0##*/}"}lib/stopped_display.bash"
start_script 'exe' "$@"
use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare
require_ctrl_c_at_default

server=X
# The game opens in full screen.
picture_in_full_screen 1024 768
open_display() {
  # The server that stops has a session of its own.
  own_session=1 start_display 1024x768 "" "$1" || return
  stopped=$xvfb
}
launch() {
  launch_game
  find_window
}

run_side_by_side stopped_display_run || exit 1
echo "display stops answering test passed: ${#runs[@]} runs"
