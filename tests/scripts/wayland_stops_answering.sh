#!/usr/bin/env bash
# The real game on SDL's own Wayland driver, under a compositor (weston) in the tests' virtual
# display, that stops answering once the window is open (the compositor stopped, as a desktop
# that hangs), at the instructions and while the test game plays: a TERM, and in other runs a
# Ctrl+C, must still end the game within 5 s, with status 0 and only the line that it left its
# window to the window system; the game that does not end is killed.
#   bash wayland_stops_answering.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each with a display and a compositor of its own; DISPLAY_NUMBER=N
# gives the displays :N, :N+1 and so on instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/compositor.bash
. "${0%"${0##*/}"}lib/compositor.bash"
# shellcheck source=lib/stopped_display.bash
. "${0%"${0##*/}"}lib/stopped_display.bash"
start_script 'exe' "$@"
use_compositor Xvfb weston xdotool xdpyinfo import convert compare
require_ctrl_c_at_default
# The game's line must be the only one on standard error: libdecor without its plugin says so.
require_frame_plugin

server=weston
screen_w=1280 screen_h=720
# The game opens in full screen.
picture_in_full_screen "$screen_w" "$screen_h"
# The compositor, which stops, has a session of its own, as its display has (see
# start_compositor_display).
open_display() {
  local own_session=1
  # The run's compositor listens on a socket of its own, named by the run's place (a short name:
  # see wayland.sh's).
  socket=w$1
  start_compositor_display "${screen_w}x$screen_h" "" "$1" || return
  start_compositor || return
  stopped=$weston
}
launch() {
  launch_on_compositor
}

run_side_by_side stopped_display_run || exit 1
echo "wayland stops answering test passed: ${#runs[@]} runs"
