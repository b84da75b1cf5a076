#!/usr/bin/env bash
# The real game under a virtual display: it opens its window, shows its first picture whole in
# full screen and in a window (Alt+Enter either way), takes keys and ends on Break with status 0;
# then, on a 4:3 screen and a wide one, it keeps the X pointer where the game puts it and where
# the hand left it, across Alt+Enter (on the map's centre and its east), in full screen to the
# picture (also when it came from outside the window, and the game aims where it lands) and in a
# window to nothing.
#   bash window_smoke.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe' "$@"
use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare

# The game first, then its display.
end_game_and_display() {
  [ -n "${game:-}" ] && end_game
  game=""
  [ -n "${xvfb:-}" ] && end_process "$xvfb"
  xvfb=""
}

start_display_and_game() {
  start_display "$1" || fail "no virtual display could be started: $display_failure"
  launch_game
  find_window || fail "no game window appeared: $why"
}

start_display_and_game 1024x768

# Not blank: the picture holds more than one colour.
# A picture taken of a window as it goes can wait for good: it is given up after ten seconds.
colours() { timeout 10 import -window "$window" "$work/$1.png" 2>/dev/null &&
  convert "$work/$1.png" -format '%k' info: 2>/dev/null; }
# The sanitized build on a busy machine is slow: each step gets twenty seconds.
shown=0
for _ in $(seq 100); do
  game_runs "as its first picture was awaited"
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
  game_runs "as the picture was to settle"
  colours latest >/dev/null || continue
  n=$(differing first latest)
  mv "$work/latest.png" "$work/first.png"
  [ "${n:-$big_change}" -le "$big_change" ] 2>/dev/null && settled=1 && break
done
[ "$settled" = 1 ] || fail "the picture never settled"

# The game asks for full screen at start: the window covers the screen, with or without a
# window manager (there is none here), and the picture fills it whole, as large as it goes and
# centred between bands, the same picture that a window shows pixel for pixel.
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# The bands that a picture enlarged and cut loses first: the instructions' last text row and
# their right edge; then the whole picture. A point or two may fall otherwise in the sampling.
same_picture() {
  local band n
  for band in "640x16+0+464 last text row" "16x480+624+0 right edge" "640x480+0+0 picture"; do
    read -r geometry what <<<"$band"
    n=$(compare -metric AE "$work/$1.png[$geometry]" "$work/$2.png[$geometry]" null: 2>&1 |
      cut -d. -f1)
    [ "${n:-1}" -le 16 ] 2>/dev/null || fail "$3: the $what differs from the window's in ${n} pixels"
  done
}
# Alt+Enter switches to the window size $1 and the presentation shows the picture again; each
# step has twenty seconds, and a switch that never comes fails.
switch_to() {
  xdotool key --window "$window" alt+Return
  window_becomes "$1" && sleep 1 && return 0
  fail "Alt+Enter never brought the window to $1: it is $(window_size)"
}
game_runs "in full screen at its start"
[ "$(window_size)" = "$screen_w $screen_h" ] ||
  fail "in full screen the window is $(window_size), the screen $screen_w $screen_h"
page_picture at_start || fail "no picture of the screen"
switch_to "640 480"
timeout 10 import -window "$window" "$work/in_window.png" 2>/dev/null || fail "no picture of the window"
[ "$(convert "$work/in_window.png[640x16+0+464]" -format '%k' info:)" -gt 1 ] ||
  fail "the window shows no last text row"
same_picture at_start in_window "full screen at start"
switch_to "$screen_w $screen_h"
page_picture again || fail "no picture of the screen"
same_picture again in_window "full screen again"

# Keys reach the game: Esc leaves the instructions, and Enter at the map prompt draws the map.
xdotool key --window "$window" Escape
sleep 0.5
xdotool key --window "$window" Return
changed=0
for _ in $(seq 100); do
  sleep 0.2
  game_runs "after the keys"
  colours second >/dev/null || continue
  n=$(differing first second)
  if [ "${n:-0}" -gt "$big_change" ] 2>/dev/null; then
    changed=1
    break
  fi
done
[ "$changed" = 1 ] || fail "the picture did not change after the keys"

end_with_break "the first game"
end_game_and_display

# The game's own pointer moves move the X pointer, in full screen as in a window, on a screen the
# picture fills and on a wide one that letterboxes it. Two human empires, the first holding one
# city and so one army, at delay 0: each move that ends brings that army (or one its city has
# built since) up again, and the take-up puts the pointer on the map's centre, the steering
# centre, where a click makes no step.
# Until the X pointer stands on the map's centre and the unit that took it up awaits orders, in
# a picture that stands still; twenty seconds at most.
next_unit_awaits_at_centre() {
  for _ in $(seq 100); do
    sleep 0.2
    pointer_on 320 160 || continue
    page_picture awaiting && awaiting awaiting && settled_page awaiting 1 && pointer_on 320 160 &&
      return 0
  done
  fail "$1: the next unit came up with the pointer at $(pointer)," \
    "not at the centre ($(screen_point 320 160))"
}
# Alt+Enter in a unit's orders, to the window size $2, with the pointer on the page point ($3, $4)
# (default the map's centre): the pointer stays on that point, so the aim does not move.
switch_keeps_pointer_on() {
  local x=${3:-320} y=${4:-160}
  point_at "$x" "$y"
  sleep 0.3
  switch_to "$2"
  pointer_on "$x" "$y" ||
    fail "$1: the pointer went to $(pointer), off the page point $x $y ($(screen_point "$x" "$y"))"
}
# In full screen the pointer keeps to the picture: moved far left and far right by the hand, it
# stops at the picture's first and last columns, not in the bands beside it.
pointer_kept_to_picture() {
  local px py left right
  window_geometry
  left=$pic_x right=$((pic_x + pic_w - 1))
  xdotool mousemove_relative -- -"$screen_w" 0
  sleep 0.3
  read -r px py < <(pointer)
  [ "$px" = "$left" ] || fail "$1: moved far left, the pointer stopped at x $px, not at $left"
  xdotool mousemove_relative -- $((2 * screen_w)) 0
  sleep 0.3
  read -r px py < <(pointer)
  [ "$px" = "$right" ] || fail "$1: moved far right, the pointer stopped at x $px, not at $right"
}
# A click where the take-up left the pointer: the move ends with no step, and when the army comes
# up again (see unit_up_again) the map is unchanged but for the blinking unit and a new one beside
# the city. Both maps come from pictures that stand still, never from a pass's map without the unit
# and its aim.
click_at_centre_makes_no_step() {
  settled_page before || fail "$1: the picture of the unit awaiting orders never stood still"
  xdotool click 1
  unit_up_again || fail "$1: the click without a move did not end the unit's move: $why"
  [ "${n:-999}" -le 30 ] 2>/dev/null || fail "$1: the click made a step: $n map pixels changed"
}
# In a window the pointer is the hand's again: moved far left and far up, it leaves the window for
# the screen's corner, where bounds kept from full screen would stop it at the window's edges.
pointer_free_in_window() {
  local px py
  xdotool mousemove_relative -- -"$screen_w" -"$screen_h"
  sleep 0.3
  read -r px py < <(pointer)
  [ "$px" = 0 ] && [ "$py" = 0 ] ||
    fail "$1: moved far left and up, the pointer stopped at $px $py, not at the screen's corner"
}
# Alt+Enter into full screen with the pointer outside the window, at the screen point ($2, $3):
# the pointer comes onto the picture's point nearest to it (on a wide screen the point stands in
# the band beside the picture; on a screen the picture fills, it is the pointer's own), within a
# page pixel.
switch_from_outside_puts_pointer_on_picture() {
  local x=$2 y=$3 px py
  xdotool mousemove "$x" "$y"
  sleep 0.3
  switch_to "$screen_w $screen_h"
  window_geometry
  x=$((x < pic_x ? pic_x : x >= pic_x + pic_w ? pic_x + pic_w - 1 : x))
  y=$((y < pic_y ? pic_y : y >= pic_y + pic_h ? pic_y + pic_h - 1 : y))
  read -r px py < <(pointer)
  [ $((px - x)) -ge -2 ] && [ $((px - x)) -le 2 ] && [ $((py - y)) -ge -2 ] &&
    [ $((py - y)) -le 2 ] ||
    fail "$1: the pointer went to $px $py, not onto the picture's point nearest to $2 $3 ($x $y)"
}
# With a still hand, the game aims at the pointer's page point: the map keeps its aim pointer
# when the hand moves the pointer off that point and back, which gives the game the point afresh.
# An aim elsewhere moves its cross-hair and reach circle, some hundred pixels; the blinking unit
# is a few. The map is first left to settle: a slow game may still be drawing its first one in
# the new mode.
still_hand_aims_at_pointer() {
  local n="" settled=0
  page_picture still || fail "no picture of the screen"
  for _ in $(seq 50); do
    sleep 0.3
    page_picture again || continue
    n=$(part_differing still again "$map_part")
    mv "$work/again.png" "$work/still.png"
    [ "${n:-999}" -le 30 ] 2>/dev/null && settled=1 && break
  done
  [ "$settled" = 1 ] || fail "$1: the map never settled: $n pixels changed between pictures"
  xdotool mousemove_relative 1 0
  sleep 0.1
  xdotool mousemove_relative -- -1 0
  for _ in $(seq 50); do
    sleep 0.2
    page_picture moved || continue
    n=$(part_differing still moved "$map_part")
    [ "${n:-999}" -le 30 ] 2>/dev/null && return 0
  done
  fail "$1: the game aimed elsewhere than the pointer: moved off its point and back by the" \
    "hand, the aim changed $n map pixels"
}
space_elsewhere_brings_pointer_to_centre() {
  point_at 600 100
  sleep 0.3
  key space
  next_unit_awaits_at_centre "$1"
}
for screen in 1024x768 1280x720; do
  start_display_and_game "$screen"
  read -r screen_w screen_h <<<"${screen/x/ }"
  sleep 3
  key Escape
  new_game_of_two_humans 0
  sleep 1
  # Full screen: the hand-out ends with the pointer on the city taken.
  first_empire_takes_a_city
  next_unit_awaits_at_centre "$screen in full screen, the first unit"
  click_at_centre_makes_no_step "$screen in full screen"
  space_elsewhere_brings_pointer_to_centre "$screen in full screen, a move ended by space"
  pointer_kept_to_picture "$screen in full screen"
  # In a window, and back: the pointer stays on its page point, and a click where the switch left
  # it makes no step.
  switch_keeps_pointer_on "$screen, full screen to window" "640 480"
  click_at_centre_makes_no_step "$screen in a window after Alt+Enter"
  # On the map's east, right of the page's first 480 columns, Alt+Enter either way keeps the
  # pointer on its page point too.
  switch_keeps_pointer_on "$screen, window to full screen on the map's east" \
    "$screen_w $screen_h" 600 100
  switch_keeps_pointer_on "$screen, full screen to window on the map's east" "640 480" 600 100
  space_elsewhere_brings_pointer_to_centre "$screen in a window, a move ended by space"
  switch_keeps_pointer_on "$screen, window to full screen" "$screen_w $screen_h"
  click_at_centre_makes_no_step "$screen in full screen after Alt+Enter"
  pointer_kept_to_picture "$screen in full screen after Alt+Enter"
  # Into a window once more; the hand takes the pointer out of it, beside it on the side where
  # full screen has its band, and Alt+Enter comes from there: the game aims where it lands.
  switch_keeps_pointer_on "$screen, full screen to window again" "640 480"
  pointer_free_in_window "$screen in a window after Alt+Enter"
  switch_from_outside_puts_pointer_on_picture \
    "$screen, window to full screen with the pointer outside the window" 100 $((screen_h / 2))
  still_hand_aims_at_pointer "$screen, window to full screen with the pointer outside the window"
  pointer_kept_to_picture "$screen in full screen, entered with the pointer outside the window"
  end_with_break "$screen"
  end_game_and_display
done
echo "window smoke test passed"
