#!/usr/bin/env bash
# The real game in a window under a virtual display: the clicks around a unit's take-up, which
# moves the pointer onto the steering point. With another client's window (xmessage) over the
# steering point and the pointer in it as a unit is taken up, the take-up's move stays inside that
# window and the game's window hears nothing of it: the hand then brings the pointer into the
# game's picture beside the cover and clicks a step, which acts (the unit steps and its move
# ends), twice. A press made on the map before a take-up, taken first by another client's grab
# (the tests' own, as a window manager that takes every click first) and handed on only after the
# take-up's move, is no order for the unit taken up; a click made after the move then acts. A click
# that another client sends after a take-up acts too.
#   bash take_up_clicks.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# (the SOURCE_FOLDER only holds its place; hold_press stands in the HELPERS_FOLDER)
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe helpers' "$@"
hold_press=$helpers/hold_press
use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare xmessage
if [ ! -x "$hold_press" ]; then
  echo "no X client to hold a press at $hold_press" >&2
  exit 1
fi

start_display 1024x768 || fail "no virtual display could be started: $display_failure"
launch_game
find_window || fail "no game window appeared: $why"

# The game opens in full screen: Alt+Enter takes it into a window, twenty seconds at most.
xdotool key --window "$window" alt+Return
window_becomes "640 480" || fail "Alt+Enter never brought the window to 640 480"

# Until the X pointer stands on the steering point, the map's centre, and the unit taken up
# awaits orders in a picture that stands still; twenty seconds at most.
next_unit_awaits_at_centre() {
  for _ in $(seq 100); do
    sleep 0.2
    pointer_on 320 160 || continue
    settled_page before 1 && pointer_on 320 160 && return 0
  done
  fail "$1: the next unit came up with the pointer at $(pointer)," \
    "not at the centre ($(screen_point 320 160))"
}

key Escape
new_game_of_two_humans 0
# The hand-out's prompt (its green) stands under the map, without the dialog's colour table.
window_geometry
band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came: $band_why"
first_empire_takes_a_city
next_unit_awaits_at_centre "the first unit"

# The cover: 50 by 60 pixels round the steering point, the aim 30 pixels east of it outside.
window_geometry
read -r steer_x steer_y < <(screen_point 320 160)
xmessage -geometry "50x60+$((steer_x - 30))+$((steer_y - 30))" cover >/dev/null 2>&1 &
cover=$!
covered=""
for _ in $(seq 100); do
  game_runs "as the cover was to show"
  xwininfo -name xmessage 2>/dev/null | grep -q IsViewable && covered=1 && break
  kill -0 "$cover" 2>/dev/null || break
  sleep 0.2
done
[ -n "$covered" ] || fail "the cover never showed"

# After a click on a step: the step must end the move (see click_stepped).
click_steps() { click_stepped || fail "$1: $why"; }

for round in 1 2; do
  # The hand in the cover, off the steering point; space ends the move where the unit stands,
  # and the next take-up moves the pointer within the cover.
  xdotool mousemove $((steer_x - 20)) $((steer_y - 14))
  sleep 0.3
  key space
  next_unit_awaits_at_centre "round $round, under the cover"
  xdotool mousemove $((steer_x + 30)) "$steer_y"
  sleep 0.3
  xdotool click 1
  click_steps "round $round, after a take-up under the cover"
done
end_process "$cover"

# A click another client sends to the game's window (an on-screen keyboard's, which carries no
# time of the server's) on a step east after a take-up acts, twice.
for round in 1 2; do
  next_unit_awaits_at_centre "round $round, before a sent click"
  xdotool mousemove $((steer_x + 30)) "$steer_y"
  sleep 0.3
  xdotool click --window "$window" 1
  click_steps "round $round, a sent click"
done

# Until the file $1 holds the line $2; twenty seconds at most. The run fails, saying how, where
# the game ends meanwhile.
says() {
  for _ in $(seq 100); do
    grep -qx "$2" "$1" 2>/dev/null && return 0
    game_runs "as the press holder was to say \"$2\""
    sleep 0.2
  done
  return 1
}
for round in 1 2; do
  mkfifo "$work/hold_in"
  "$hold_press" "$window" <"$work/hold_in" >"$work/hold_out" 2>&1 &
  holder=$!
  exec 7>"$work/hold_in"
  says "$work/hold_out" grabbing || fail "round $round: the grab was never taken: $(cat "$work/hold_out")"
  # A press and its release on a step east, held by the grab; space then ends the move, and the
  # next unit comes up with the press still held.
  xdotool mousemove $((steer_x + 30)) "$steer_y"
  sleep 0.3
  xdotool mousedown 1
  says "$work/hold_out" held || fail "round $round: the grab held no press"
  xdotool mouseup 1
  settled_page pressed || fail "round $round: the picture never stood still with the press held"
  key space
  up=""
  for _ in $(seq 40); do
    settled_page taken_up 1 && ! same_unit pressed taken_up && up=1 && break
    sleep 0.2
  done
  [ -n "$up" ] || fail "round $round: no unit came up with the press held"
  echo >&7
  exec 7>&-
  says "$work/hold_out" "handed on" || fail "round $round: the press was never handed on"
  wait "$holder"
  rm -f "$work/hold_in"
  # The take-up's move, held with the pointer, comes with the press.
  for _ in $(seq 100); do
    pointer_on 320 160 && break
    sleep 0.2
  done
  pointer_on 320 160 || fail "round $round: the pointer never came to the steering point"
  # The hand moves the aim: once the map shows the aim moved the game has taken the press before
  # that motion, and the same unit must still await its orders on the same date.
  xdotool mousemove $((steer_x - 20)) $((steer_y + 20))
  moved=""
  for _ in $(seq 100); do
    sleep 0.2
    settled_page before 1 || continue
    [ "$(part_differing taken_up before "$map_part")" -gt 30 ] 2>/dev/null && moved=1 && break
  done
  [ -n "$moved" ] || fail "round $round: the aim never moved after the held press"
  same_unit taken_up before ||
    fail "round $round: the press made before the take-up was an order for the unit taken up"
  # A step west, back over the land the steps east came over.
  xdotool mousemove $((steer_x - 30)) "$steer_y"
  sleep 0.3
  xdotool click 1
  click_steps "round $round, after a held press"
done
end_with_break "after the clicks"
echo "take-up clicks test passed"
