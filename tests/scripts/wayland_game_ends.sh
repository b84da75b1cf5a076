#!/usr/bin/env bash
# The real game on SDL's own Wayland driver, under a compositor (weston) in the tests' virtual
# display, ended in the hand-out by Break, a TERM or Ctrl+C, in full screen and in a window, after
# a click on the map has let the compositor take up the game's hold on the pointer or its bounds
# (in full screen, the picture) and the pointer has gone onto the command bar, where the game
# shows it: each time the game must end with status 0 and the compositor, on a desktop the whole
# desktop, must live on.
#   bash wayland_game_ends.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each with a display and a compositor of its own; DISPLAY_NUMBER=N
# gives the displays :N, :N+1 and so on instead of :0, :1 and so on. Where env cannot start the
# game with Ctrl+C at its default, the other runs still go and it ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/compositor.bash
. "${0%"${0##*/}"}lib/compositor.bash"
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe' "$@"
use_compositor Xvfb weston xdotool xdpyinfo import convert
# The window's frame, which the pointer's bounds in a window go by.
require_frame_plugin

screen_w=1280 screen_h=720
# The game opens in full screen.
picture_in_full_screen "$screen_w" "$screen_h"

# Until the screen shows the game in a window, the picture's place in it found (as
# picture_in_window sets it) and the same in two pictures in a row; twenty seconds. The run
# fails, saying how, where the game ends meanwhile.
in_a_window() {
  local last=""
  for _ in $(seq 100); do
    sleep 0.2
    game_runs "as the game was to show a window"
    screen latest && shows_background latest && picture_in_window latest || continue
    [ "$last" = "$pic_x,$pic_y" ] && return 0
    last=$pic_x,$pic_y
  done
  return 1
}

# One run: NAME, the way it ends the game (break, TERM, or INT as Ctrl+C sends it), full screen
# or window, and the run's place. The pointer goes onto the map's middle, then onto the bar's
# middle button, at page row 456. weston's X backend moves the compositor's pointer by the X
# pointer's motions, not onto its place, so the two stand apart where the compositor's pointer
# started elsewhere. The click can then find the game still asking for a hold, which it makes take
# effect, and the trip to the bar end over the map, the pointer held; or the compositor's pointer
# stands beside the picture, outside the bounds, which then never take hold: either way the
# game's end leaves the compositor no bounds to keep. So the X pointer first crosses the whole
# screen, from its first pixel to its last: the compositor's pointer, kept to the screen, comes
# onto the last one wherever it stood, and the two move as one from there.
game_end_run() {
  local name=$1 way=$2 mode=$3 number_at=$4
  local game="" weston="" xvfb="" window="" ended_at
  local what="${way/INT/Ctrl+C} in the hand-out, in ${mode/full/full screen}"
  # The run's compositor listens on a socket of its own, named by the run's place (a short name:
  # see wayland.sh's).
  socket=w$number_at
  start_compositor_display "${screen_w}x$screen_h" "" "$number_at" ||
    { say "no virtual display could be started: $display_failure"; return; }
  start_compositor || { say "the compositor could not be started"; return; }
  local ctrl_c_at_default=""
  [ "$way" = INT ] && ctrl_c_at_default=1
  launch_on_compositor
  bring_game_to instructions || return
  to_the_hand_out
  if [ "$mode" = window ]; then
    key alt+Return
    in_a_window || { say "Alt+Enter gave no window"; return; }
  fi
  xdotool mousemove 0 0
  sleep 0.3
  xdotool mousemove $((screen_w - 1)) $((screen_h - 1))
  sleep 0.3
  xdotool mousemove $(screen_point 320 175)
  sleep 0.3
  xdotool click 1
  sleep 0.5
  xdotool mousemove $(screen_point 320 456)
  sleep 1
  game_lives ||
    { game_gone && say "the game ended before it was ended, $ended_how"; return; }
  ended_at=$(now)
  local gone status broken=""
  if [ "$way" = break ]; then
    break_until_gone 20 || broken=$break_why
  else
    signal_game "$way"
  fi
  [ -n "$broken" ] && { say "Break did not end the game: $broken"; return; }
  game_gone_within 20 "$ended_at"
  if [ -z "$status" ]; then
    say "the game was still there 20 s on"
  elif [ "$status" != 0 ]; then
    say "the game ended $ended_how"
  elif ! compositor_outlives_game; then
    say "$why"
  else
    passed
  fi
}

runs=()
ways=(break TERM)
ctrl_c=""
if env --default-signal=INT true 2>/dev/null; then
  ways+=(INT)
  ctrl_c=1
else
  echo "skipped: the Ctrl+C runs: env cannot start the game with Ctrl+C at its default"
fi
for mode in full window; do
  for way in "${ways[@]}"; do runs+=("${way}_$mode $way $mode"); done
done
run_side_by_side game_end_run || exit 1
if [ -z "$ctrl_c" ]; then
  echo "wayland game ends test: the ${#runs[@]} other runs passed; the Ctrl+C runs were skipped"
  exit 77
fi
echo "wayland game ends test passed: ${#runs[@]} runs"
