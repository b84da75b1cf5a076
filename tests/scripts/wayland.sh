#!/usr/bin/env bash
# The real game on SDL's own Wayland driver, under a compositor (weston) that draws into the
# tests' virtual display, with GL on the processor: it starts, shows its first picture whole in
# full screen and in a window, framed as on a desktop (Alt+Enter either way), and ends with
# status 0 on Break and on a TERM; in a unit's orders, where the game cannot move the system
# pointer, two Alt+Enters in a row with a still hand leave the aim where it was, from full screen
# and from a window, and a click with a still hand once the hand has taken the game's pointer onto
# the command bar, where the system pointer does not show, is an order on the map, and in a
# window, after that first trip, the hand out of the window and back brings the pointer onto the
# button it goes to, and with the pointer at rest on that button a click with a still hand after
# Alt+Enter acts where the compositor shows the pointer in full screen, and after two, at three
# screen sizes, from a window and from full screen, the window where the compositor puts it and
# dragged to where the button's screen point lies over the map in the other mode, and from a
# window dragged to where it lies over a band beside the picture in full screen, a still click
# and a nudged one on the button; a window maximized from its frame comes back from full screen
# maximized; after the compositor's maximize key in full screen the game lives through Alt+Enter
# twice; a connection the compositor cuts ends the game, status 1 and the lost display's line
# (the time it took is told); a main thread stalled while the pointer's motions come leaves the
# game connected; after Alt+Enter into a window and a turn's end a click reaches the game where
# the hand brings the pointer; in the hand-out after a click, after Alt+Enter into a window and
# after Alt+Enter back, a motion of 2 px moves the ring a step, never a leap across the map; with
# the pointer held from a take-up through Alt+Enter into a window, a click with a still hand once
# the aim has come onto the bar acts where the compositor shows the pointer; in the hand-out of a
# new game, with the pointer shown on the bar, after Alt+Enter into a window with a still hand the
# ring stands where the compositor shows the pointer, over the map; in full screen once the window
# has had a click, a trip to the command bar reaches it and a click there acts on Instructions,
# and the pointer shows on the bar across Alt+Enter both ways; with the pointer held from a
# take-up, after Alt+Enter either way a click with a still hand, the aim east or north of the
# steering point, has the army step onto the aim, and so into a window, the aim east, west, south
# or not moved, at 1920x1080, 1366x768 and 2560x1440 and with the window dragged away from the held
# pointer, where the army's next orders must start with the aim on it and "Awaiting Orders" (RUNS
# plays more of its cases: every aim, either way, at four sizes and three drags), and in the
# hand-out after Alt+Enter into a window a press with a still hand takes the city in the ring; the
# compositor outlives every game; when the compositor goes, at the instructions and while the test
# game plays, the game ends within seconds as a lost display, status 1 and its line.
#   bash wayland.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# (the SOURCE_FOLDER only holds its place; the libraries that have the compositor cut the game's
# connection and that stall the game's main thread stand in the HELPERS_FOLDER). RUNS names the
# runs to play, of the list at the script's end or of every still-click case (still_click_runs);
# without it, the list.
# The thirty-four runs (at the instructions, the aim through two Alt+Enters, the first trip to the
# bar, the hand out of the window and back, Alt+Enter with the pointer at rest on the bar, twice
# from a window and from full screen at each of three sizes, the maximized window, the maximize
# key in full screen, the connection cut, the main thread's stall, a turn's end after Alt+Enter,
# the hand-out across Alt+Enter, the held pointer shown after Alt+Enter, the pointer shown in
# the hand-out across Alt+Enter, a trip to the bar after a click in the window, the pointer on
# the bar across Alt+Enter, the still click after Alt+Enter into a window and into full screen,
# the aim east and north, and into a window at 1920x1080, the aim east, west, south and not moved,
# at 1366x768 not moved, at 2560x1440 east, and with the window dragged, the aim east and not moved,
# and the hand-out's still press) go side by side, each with a display and
# a compositor of its own; DISPLAY_NUMBER=N gives the displays :N, :N+1 and so on instead of :0,
# :1 and so on.
set -uo pipefail
# shellcheck source=lib/compositor.bash
. "${0%"${0##*/}"}lib/compositor.bash"
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe helpers' "$@"
compositor_cut=$helpers/libcompositor_cut.so
main_thread_stall=$helpers/libmain_thread_stall.so

use_compositor Xvfb weston xdotool xdpyinfo import convert compare
# The window's size and its place in full screen go through its frame.
require_frame_plugin
[ -f "$compositor_cut" ] || { echo "FAILED: no library that cuts the connection at $compositor_cut"; exit 1; }
[ -f "$main_thread_stall" ] ||
  { echo "FAILED: no library that stalls the game's main thread at $main_thread_stall"; exit 1; }
# A failure is its run's verdict and ends the run; the compositor's last lines go with it.
fail() {
  local said
  failure_said "$@"
  say "$said"
  compositor_last_lines
  exit 1
}

screen_w=1280 screen_h=720
# Pixels that differ between two pictures.
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d. -f1 || true; }
# More than the blinking cursor bar of a prompt: a new picture.
big_change=2000

# Until the screen shows the game's picture, in full screen ($1 full) or in a window ($1 window),
# and stands still for half a second; twenty seconds (a minute for the first picture: a machine
# busy building starts the game slowly). Leaves the later of the two pictures in settled.png.
# The compositor gives its pointer to the surface under it only once it has drawn that surface: its
# first pictures of the game in full screen still show, at the corner, the pointer it drew over the
# background, until the game has hidden it there, and a loaded machine draws them long enough to
# pass for the settled picture. So once the full-screen picture has come, the pointer moves as a
# hand's would, and only the pictures after the move count; where $3 is "still", the hand stays
# still and the picture counts at once.
settle() {
  local tries=${2:-100} previous="" moved=${3:-}
  for _ in $(seq "$tries"); do
    sleep 0.2
    game_lives ||
      { game_gone && fail "the game ended before it showed its picture ($1), $ended_how"; }
    screen latest || continue
    # A window's picture counts once the window stands in it, on the screen or partly off it:
    # the background with the compositor's pointer alone (some hundreds of pixels) shows no game.
    if shows_background latest; then
      [ "$1" = window ] && [ "$(convert "$work/latest.png" -fill white +opaque "$background" \
        -fill black -opaque "$background" -format '%[fx:int(mean * w * h)]' info:)" -ge 4096 ] \
        2>/dev/null || continue
    else
      [ "$1" = full ] || continue
    fi
    [ "$(convert "$work/latest.png" -format '%k' info:)" -gt 2 ] || continue
    if [ "$1" = full ] && [ -z "$moved" ]; then
      park_pointer
      moved=1
      continue
    fi
    local still=""
    [ -n "$previous" ] && [ "$(differing settled latest)" -le "$big_change" ] 2>/dev/null && still=1
    mv "$work/latest.png" "$work/settled.png"
    [ -n "$still" ] && return 0
    previous=1
    sleep 0.3
  done
  fail "the screen never settled on the game's picture ($1)"
}
launch() {
  launch_on_compositor
  settle full 300
}

# In full screen the picture fills the screen, as large as it goes and centred between black
# bands: brought down to the page's size (page_of), it is the picture the window shows pixel for
# pixel.
picture_in_full_screen "$screen_w" "$screen_h"
full_screen_picture() {
  [ "$(convert "$work/settled.png" -fill black -draw "rectangle $pic_x,$pic_y \
    $((pic_x + pic_w - 1)),$((pic_y + pic_h - 1))" -format '%[fx:maxima]' info:)" = 0 ] ||
    fail "$2: the screen beside the picture is not black"
  page_of settled "$1"
}
# In a window, the page as the window shows it, into $1.png; window_picture also checks that the
# window shows the page's last text row.
window_page() { window_page_found "$1" || fail "$why"; }
# The same, false with why in `why` where the screen's picture shows no window whole.
window_page_found() {
  # The picture's place in full screen stays as it was.
  local pic_x pic_y pic_w pic_h
  picture_in_window settled || return 1
  convert "$work/settled.png" -crop "640x480+$pic_x+$pic_y" +repage "$work/$1.png"
}
window_picture() {
  window_page "$1"
  [ "$(convert "$work/$1.png[640x16+0+464]" -format '%k' info:)" -gt 1 ] ||
    fail "the window shows no last text row"
}
# The bands that a picture shifted or cut loses first: the instructions' last text row and their
# right edge; then the whole picture. A point or two may fall otherwise in the sampling.
same_picture() {
  local band geometry what n
  for band in "640x16+0+464 last text row" "16x480+624+0 right edge" "640x480+0+0 picture"; do
    read -r geometry what <<<"$band"
    n=$(compare -metric AE "$work/$1.png[$geometry]" "$work/$2.png[$geometry]" null: 2>&1 |
      cut -d. -f1)
    [ "${n:-1}" -le 16 ] 2>/dev/null ||
      fail "$3: the $what differs from the window's in ${n} pixels"
  done
}

# The page the screen shows now, in full screen ($1 full) or in a window ($1 window), into $2.png.
page_shown() {
  screen settled || { sleep 0.2 && screen settled; } || fail "no picture of the screen"
  if [ "$1" = full ]; then page_of settled "$2"; else window_picture "$2"; fi
}
# Until the page the screen shows, in full screen ($1 full) or in a window ($1 window), into $2.png,
# passes the check $3 (a command line, run with eval); false where ten seconds go by without. A game
# that has ended fails the run, saying how.
wait_for_page() {
  for _ in $(seq 50); do
    sleep 0.2
    game_lives ||
      { game_gone && fail "the game ended as the screen was awaited ($2), $ended_how"; }
    screen settled || continue
    if [ "$1" = full ]; then page_of settled "$2"; else window_page "$2"; fi
    eval "$3" && return 0
  done
  return 1
}
# Pictures of the page, a few tenths of a second apart, into $2-1.png to $2-4.png: one of them
# catches the blinking unit in the same phase as a picture taken before.
pages_shown() {
  local i
  for i in 1 2 3 4; do
    page_shown "$1" "$2-$i"
    sleep 0.3
  done
}
# Map pixels that differ between the closest pair of pictures $1-N.png and $2-N.png.
least_map_difference() {
  local a b n least=999999
  for a in 1 2 3 4; do
    for b in 1 2 3 4; do
      n=$(compare -metric AE "$work/$1-$a.png[640x350+0+0]" "$work/$2-$b.png[640x350+0+0]" \
        null: 2>&1 | cut -d. -f1)
      [ "${n:-999999}" -lt "$least" ] 2>/dev/null && least=$n
    done
  done
  echo "$least"
}
# Alt+Enter twice with a still hand in a unit's orders, from full screen ($1 full) or from a
# window ($1 window), and back: the map must show the aim where it was, the blinking unit aside.
two_switches_keep_aim() {
  local other=window n
  [ "$1" = window ] && other=full
  pages_shown "$1" before
  key alt+Return
  settle "$other" 100 still
  key alt+Return
  settle "$1" 100 still
  pages_shown "$1" after
  n=$(least_map_difference before after)
  [ "$n" -le 30 ] ||
    fail "Alt+Enter twice from $1 with a still hand moved the aim: $n map pixels changed"
}
# The compositor must outlive each game it runs.
compositor_lives() { compositor_outlives_game || fail "$1: $why"; }
# Ends the game and checks how: status $1, and on standard error the line starting $2 if given.
ended_with() {
  game_gone
  [ "$ended_status" = "$1" ] || fail "$3: the game ended $ended_how"
  [ -z "$2" ] || grep -q "^$2" "$work/game.log" || fail "$3: the game did not say \"$2...\""
}

# The compositor goes: the game must be gone within five seconds of its end, as a lost display.
compositor_goes() {
  end_process "$weston"
  weston=""
  for _ in $(seq 50); do game_lives || break; sleep 0.1; done
  game_lives && fail "$1: the game was still there 5 s after the compositor went"
  ended_with 1 "the display was lost" "$1"
}

# At the instructions: the game starts in full screen; Alt+Enter gives a window and back. Then a
# TERM ends it as a close, with status 0: SDL makes it a quit, the same event by which its Wayland
# driver tells of a broken connection. Then the compositor goes, at the instructions, and once
# more while the test game plays.
at_the_instructions() {
  launch
  full_screen_picture at_start "at start"
  key alt+Return
  settle window
  window_picture in_window
  same_picture at_start in_window "full screen at start"
  key alt+Return
  settle full
  full_screen_picture again "after Alt+Enter twice"
  same_picture again in_window "full screen again"
  end_with_break "at the instructions"
  compositor_lives "at the instructions"

  launch
  local ended
  processes_end_within=$game_ends_within end_game ended
  [ "$ended" = 0 ] || { game_ended_with "$ended" && fail "a TERM ended the game $ended_how"; }
  compositor_lives "a TERM at the instructions"

  launch
  compositor_goes "at the instructions"
  start_compositor || fail "the compositor did not start again"
  launch
  start_test_game
  test_game_plays || fail "in the test game: $why"
  compositor_goes "in the test game"
}

# A unit's orders, in full screen: a -5 deal, where HUNK, the fifth of the six empires, is dealt
# cities of its own and waits for a player (the sixth is named in the dialog). A click in the
# hand-out, which takes the city in the ring for the empire handing out, if any, has the compositor
# hold the pointer for the game from then on: the pointer may go where the hand does not, so no
# click aims at a place. Once the computer's empires have moved, HUNK's first unit awaits orders
# (its name in its colour, 13, on the status line), the game's pointer on the map's centre and the
# system pointer held still wherever the hand left it.
hunk_awaits() {
  awaiting "$1" &&
    convert "$work/$1.png[200x16+0+352]" -format %c histogram:info: | grep -qi '#FF55FF'
}
# In full screen ($1 full, the default) or in a window ($1 window), from a click in the hand-out
# to HUNK's first unit awaiting orders: where the pointer stands, or on the page point ($2, $3),
# where the pointer first crosses the whole screen (weston's X backend moves the compositor's
# pointer by the X pointer's motions, not onto its place: from there the two move as one).
to_hunks_orders() {
  local x y
  to_the_hand_out
  if [ -n "${2:-}" ]; then
    pointer_follows
    read -r x y <<<"$(screen_point "$2" "$3")"
    xdotool mousemove "$x" "$y"
    sleep 0.3
  fi
  xdotool click 1
  sleep 0.5
  key Return
  first_unit_up "${1:-full}" HUNK
}
# Runs the look "${@:2}" every 0.2 s until it holds, for three minutes by the clock however long
# each look at the screen takes; fails where the game ends first, saying how, and returns 1 where
# the three minutes pass. The computer's empires move first: a sanitized game at a load of 130 to
# 160 takes half a minute to a take-up. $1 says what the game ended before.
for_three_minutes() {
  local before=$1 clock deadline
  shift
  now_into clock
  deadline=$((clock + 180000000))
  while [ "$clock" -lt "$deadline" ]; do
    sleep 0.2
    game_lives ||
      { game_gone && fail "the game ended before $before, $ended_how"; }
    "$@" && return 0
    now_into clock
  done
  return 1
}
# Whether the first unit awaits orders, in full screen ($1 full) or in a window ($1 window).
first_unit_awaits() {
  # The hand-out's panel shows no last text row.
  if [ "$1" = full ]; then
    page_shown full orders
  else
    # A picture of the screen in which no window is found is a look like any other: the next
    # one is taken (the last one's why is told where none shows the unit).
    why=""
    screen settled && window_page_found orders || return 1
  fi
  hunk_awaits orders
}
# Until the first unit of the empire $2, in colour 13, awaits orders, in full screen ($1 full) or
# in a window ($1 window).
first_unit_up() {
  local why=""
  for_three_minutes "$2's first unit came up for orders" first_unit_awaits "$1" ||
    fail "$2's first unit did not come up for orders within 180 s${why:+ (the last look: $why)}"
}

# Two Alt+Enters keep the aim: the threat rings go off (with "/"), so that only the aim and the
# blinking unit stay on the map; the hand moves a little, so that the aim stands off the unit, and
# stays still.
aim_kept() {
  launch
  to_hunks_orders
  key slash
  xdotool mousemove_relative 30 20
  sleep 1
  two_switches_keep_aim full
  key alt+Return
  settle window 100 still
  two_switches_keep_aim window
  end_with_break "in a unit's orders"
  compositor_lives "in a unit's orders"
}

# The first trip to the command bar, in full screen: the click in the hand-out, at the map's top
# left, holds the system pointer there, out of sight. From the steering point, where each take-up
# puts the game's pointer, one motion of the hand takes it onto the Instructions button (page
# 533,479), and the game shows the system pointer, which the compositor held over the map: a
# click with a still hand must then be an order on the map, leaving the map on the screen, not
# the instructions.
first_trip() {
  launch
  to_hunks_orders full 93 40
  xdotool mousemove_relative 320 480
  sleep 1.5
  xdotool click 1
  sleep 2
  page_shown full after_trip
  shows_map after_trip || fail "a click with a still hand over the map, on a first trip to the \
bar, acted on the bar: the instructions opened"
  end_with_break "after a first trip to the bar"
  compositor_lives "after a first trip to the bar"
}

# The hand out of the window and back, in a window: the click in the hand-out, at page (265,250),
# holds the system pointer there. The hand goes up, to the screen's top, and down onto the bar
# (the game's pointer from the page's top row to row 450): the first trip ends over the map, where
# the pointer shows and hides again, no longer held. The hand then goes out of the window to the
# left, to the screen's edge, where the compositor's pointer comes too, and back in, to the
# screen's column of Instructions, and down onto that button (page 533,470), moving a step at a
# time as a hand does: the pointer must come in where the hand brings it and follow it there, so
# that a click opens the instructions, never act where the pointer came in.
hand_comes_back() {
  local instructions_x
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  to_hunks_orders window 265 250
  read -r instructions_x _ <<<"$(screen_point 533 470)"
  glide 0 -500 10
  glide 0 450 10
  glide -"$screen_w" 0 20
  glide "$instructions_x" 0 16
  glide 0 $((220 * pic_h / 480)) 11
  xdotool click 1
  wait_for_page window after_return '! shows_map after_return' || fail "a click on Instructions, \
once the hand had left the window and came back, acted elsewhere: the map stayed"
  end_with_break "after the hand left the window and came back"
  compositor_lives "after the hand left the window and came back"
}

# Alt+Enter with the pointer at rest on the command bar, in a window: after the first trip to the
# bar, the hand brings the pointer onto Instructions (page 533,470), where it shows, and rests
# (trip_to_instructions); then Alt+Enter with a still hand. The compositor's pointer stays where it stood on the screen, which in full screen
# lies over another page point (off the button wherever the compositor put the window so far): a
# click with the still hand must act there, never open the instructions.
rest_on_bar() {
  local x y pic_x pic_y pic_w pic_h
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  read -r x y <<<"$(screen_point 533 470)"
  (
    picture_in_full_screen "$screen_w" "$screen_h"
    [ $(((x - pic_x) * 640 / pic_w)) -lt 512 ] || [ $(((y - pic_y) * 480 / pic_h)) -lt 464 ]
  ) || fail "the window stands where Instructions lie at the same screen point in full screen"
  trip_to_instructions window
  key alt+Return
  settle full 100 still
  xdotool click 1
  sleep 2
  picture_in_full_screen "$screen_w" "$screen_h"
  page_shown full after_click
  shows_map after_click || fail "a click with a still hand at screen point ($x,$y), where the \
pointer showed after Alt+Enter from a window with the pointer at rest on Instructions, opened them"
  end_with_break "after Alt+Enter with the pointer at rest on the bar"
  compositor_lives "after Alt+Enter with the pointer at rest on the bar"
}

# From the click in the hand-out to the pointer at rest on Instructions (page 533,470), shown, in a
# unit's orders, in a window ($1 window, the picture where picture_in_window last found it) or in
# full screen ($1 full). In a window, the click at page (265,250); the hand up and down onto the
# bar, the first trip ending over the map, where the pointer shows and hides again, no longer held
# (the compositor then puts it where it likes, apart from the X pointer); then to the screen's top
# left corner, where the compositor's pointer meets the X pointer, along the top to the button's
# column and down onto it. In full screen, the click at page (93,40); the hand down onto the bar,
# the first trip ending over the map; then to the top left corner, the compositor's pointer kept to
# the picture's, and on onto the button.
trip_to_instructions() {
  local x y
  if [ "$1" = window ]; then
    to_hunks_orders window 265 250
    glide 0 -500 10
    glide 0 450 10
    to_top_left_corner
    read -r x y <<<"$(screen_point 533 470)"
    glide "$x" 0 16
    glide 0 "$y" 16
  else
    picture_in_full_screen "$screen_w" "$screen_h"
    to_hunks_orders full 93 40
    glide 0 $((440 * pic_h / 480)) 10
    to_top_left_corner
    read -r x y <<<"$(screen_point 533 470)"
    glide $((x - pic_x)) $((y - pic_y)) 12
  fi
}
# The hand to the screen's right edge and back to its left one, down to its foot and back up to
# its top: whichever of the X pointer and the compositor's pointer stood nearer an edge stops
# there first, and the other meets it, so that the compositor's pointer comes to the top left
# corner of its bounds (the picture's, in full screen) with the X pointer at the screen's.
to_top_left_corner() {
  glide "$screen_w" 0 16
  glide -"$screen_w" 0 16
  glide 0 "$screen_h" 16
  glide 0 -"$screen_h" 16
}

# The window's picture, found last at (pic_x, pic_y), dragged by its frame's title bar to
# ($1, $2): the compositor moves the window with the pointer. Where the window then stands partly
# off the screen, its picture's top corner must stand where it was asked to, and nothing of it
# above.
drag_window_to() {
  pointer_follows
  xdotool mousemove $((pic_x + 320)) $((pic_y - 12))
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  glide $(($1 - pic_x)) $(($2 - pic_y)) 12
  xdotool mouseup 1
  sleep 0.5
  pic_x=$1 pic_y=$2
  # The press on the title bar gave the frame the keyboard: a click on the picture gives it back to
  # the game. It goes to the middle of what the screen shows of the picture, well away from the
  # title bar just above it (a loaded compositor that has yet to draw the window's last steps of
  # the drag gives a click on the picture's top row to the frame, and the keys are then lost once
  # full screen hides the frame) and from the screen's edges; the instructions take no click.
  local left=$((pic_x > 0 ? pic_x : 0)) top=$((pic_y > 0 ? pic_y : 0))
  local right=$((pic_x + 640 < screen_w ? pic_x + 640 : screen_w))
  local bottom=$((pic_y + 480 < screen_h ? pic_y + 480 : screen_h))
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
  sleep 0.3
  xdotool click 1
  sleep 0.5
  screen dragged || fail "no picture of the screen"
  if [ $((pic_y + 500)) -le "$screen_h" ]; then
    local want_x=$1 want_y=$2
    picture_in_window dragged && [ "$pic_x" = "$want_x" ] && [ "$pic_y" = "$want_y" ]
  else
    [ "$(convert "$work/dragged.png" -crop "${screen_w}x$((pic_y - 60))+0+0" +repage -fill black \
      +opaque "$background" -fill white -opaque "$background" -format '%[fx:minima]' info:)" = 1 ] &&
      [ "$(convert "$work/dragged.png" -crop "40x20+$pic_x+$pic_y" +repage -fill white \
        +opaque "$background" -fill black -opaque "$background" -format '%[fx:maxima]' info:)" = 1 ]
  fi || fail "the window's title bar, dragged, did not take the window's picture to ($1,$2)"
}

# Alt+Enter twice with the pointer shown at rest on Instructions in a unit's orders, from a window
# ($1 window) or from full screen ($1 full), in a game that has been in a window before, the window
# where the compositor puts it or dragged ($2) to where a fault shows: moved, where a hold kept
# from the other mode showed (from a window, the window near the screen's top, where Instructions
# stand over the map in full screen; from full screen, the window where the screen point of
# Instructions in full screen lies over its map, which leaves most of it below the screen); banded,
# from a window, where Instructions stand over a band beside or below the picture in full screen
# (the game kept the pointer to the picture there, which moved it off the button). Then a click
# with a still hand, or ($3 nudged) once the hand has moved a few pixels: the compositor must go on
# running, the pointer stand on Instructions and the click open them.
alt_enter_twice_on_bar() {
  local from=$1 other=full x y run_case="from $1${2:+, the window $2}, ${3:-still}"
  [ "$from" = full ] && other=window
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  case ${2:-}:$from in
    moved:window) drag_window_to $(((screen_w - 640) / 2)) 30 ;;
    moved:full)
      picture_in_full_screen "$screen_w" "$screen_h"
      read -r x y <<<"$(screen_point 533 470)"
      picture_in_window settled
      drag_window_to $((x - 320)) $((y - 175))
      ;;
    banded:window)
      # Instructions 30 pixels into the band on the right, or into the middle of the one below.
      # The title bar stays on the screen: the compositor keeps it there while it moves a window.
      read -r x y <<<"$(picture_in_full_screen "$screen_w" "$screen_h" &&
        echo $((pic_x + pic_w)) $((pic_y + pic_h)))"
      if [ "$x" -lt "$screen_w" ]; then
        drag_window_to $((x + 30 - 533)) $((pic_y < 30 ? 30 : pic_y))
      else
        drag_window_to "$pic_x" $(((y + screen_h) / 2 - 470))
      fi
      ;;
  esac
  if [ "$from" = full ]; then
    key alt+Return
    settle full 100 still
  fi
  trip_to_instructions "$from"
  key alt+Return
  settle "$other" 100 still
  key alt+Return
  settle "$from" 100 still
  [ -n "${3:-}" ] && glide 4 4 2
  xdotool click 1
  [ "$from" = full ] && picture_in_full_screen "$screen_w" "$screen_h"
  wait_for_page "$from" after_click '! shows_map after_click'
  kill -0 "$weston" 2>/dev/null || fail "$run_case: a click after Alt+Enter twice with the pointer at \
rest on Instructions made the compositor end: $(grep -m1 -i -e assert -e abort -e error \
    "$work/weston.log")"
  shows_map after_click && fail "$run_case: a click on Instructions after Alt+Enter twice with the \
pointer at rest there acted elsewhere: the map stayed"
  end_with_break "$run_case"
  compositor_lives "$run_case"
}
# Each case of alt_enter_twice_on_bar from $1 (window or full) on the run's own compositor, one
# game after another.
alt_enter_twice_on_bar_cases() {
  local place click places=("" moved)
  [ "$1" = window ] && places+=(banded)
  for place in "${places[@]}"; do
    for click in "" nudged; do
      alt_enter_twice_on_bar "$1" "$place" "$click"
    done
  done
}
from_window() { alt_enter_twice_on_bar_cases window; }
from_full_screen() { alt_enter_twice_on_bar_cases full; }

# weston's X backend moves its pointer by the X pointer's motions, not onto its place: once the X
# pointer has crossed the whole screen, the two stand at the same place.
pointer_follows() {
  xdotool mousemove 0 0
  sleep 0.3
  xdotool mousemove $((screen_w - 1)) $((screen_h - 1))
  sleep 0.3
}

# Until the screen shows the page $1.png in a maximized window: the whole screen below the frame's
# title bar (24 rows), the picture as large as it goes and centred there; twenty seconds, the
# pointer parked beside the picture. The picture stands a few rows lower than in full screen, so a
# full screen does not pass for it. maximized_within gives false where twenty seconds go by
# without; comes_back_maximized fails the run, $2 saying where.
maximized_within() {
  local pic_x pic_y pic_w pic_h
  letterbox "$screen_w" $((screen_h - 24)) 0 24
  park_pointer
  for _ in $(seq 100); do
    sleep 0.2
    game_lives || { game_gone && fail "$2: the game ended, $ended_how"; }
    screen latest && ! shows_background latest || continue
    page_of latest maximized
    [ "$(compare -metric AE "$work/maximized.png" "$work/$1.png" null: 2>&1 | cut -d. -f1)" -le 16 ] \
      2>/dev/null && return 0
  done
  return 1
}
comes_back_maximized() {
  maximized_within "$@" || fail "$2: the window did not come back maximized"
}
# A double click on the title bar of the window whose picture stands at (pic_x, pic_y), until the
# window shows the page $1.png maximized, three times at most. libdecor takes two presses for a
# double click by the compositor's times of them, and weston times a press as it reads it: a
# loaded weston that reads the second press after a repaint between (hundreds of milliseconds,
# with GL on the processor) hands on two single presses, each the start of a move that no motion
# follows, which leave the window as it was.
maximize_by_title_bar() {
  local try
  for try in 1 2 3; do
    pointer_follows
    xdotool mousemove $((pic_x + 320)) $((pic_y - 12))
    sleep 0.3
    xdotool click --repeat 2 --delay 80 1
    maximized_within "$1" "$2, double click $try" && return 0
  done
  fail "$2: the window did not come back maximized, after three double clicks"
}

# A window maximized from its frame (a double click on its title bar, above the picture), then
# clicked in, then Alt+Enter and Alt+Enter: the window must come back maximized, the game still
# there and the compositor too; and once more, with weston's maximize key (Super+Shift+M) pressed
# in full screen. weston cut the connection of a window that came back from full screen
# maximized.
maximized_and_back() {
  launch
  full_screen_picture at_start "at start"
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  maximize_by_title_bar at_start "a double click on the title bar"
  xdotool mousemove $((screen_w / 2)) $((screen_h / 2))
  xdotool click 1
  sleep 0.5
  key alt+Return
  settle full 100 still
  key alt+Return
  comes_back_maximized at_start "after Alt+Enter twice from a maximized window"
  key alt+Return
  settle full 100 still
  key super+shift+m
  key alt+Return
  comes_back_maximized at_start "after Alt+Enter, the maximize key in full screen and Alt+Enter"
  end_with_break "after Alt+Enter twice from a maximized window"
  compositor_lives "after Alt+Enter twice from a maximized window"
}

# weston's maximize key (Super+Shift+M) in full screen, at the instructions and in a unit's orders,
# then Alt+Enter and Alt+Enter: the game must live and come back, in a window and in full screen.
# weston asked for a maximized window of no size as full screen ended, and cut the connection of
# a game that left full screen with that state still asked for.
maximize_key_in_full_screen() {
  local where
  for where in "at the instructions" "in a unit's orders"; do
    launch
    [ "$where" = "at the instructions" ] || to_hunks_orders
    key super+shift+m
    key alt+Return
    settle window 100 still
    key alt+Return
    settle full 100 still
    end_with_break "$where, the maximize key in full screen"
    compositor_lives "$where, the maximize key in full screen"
  done
}

# Alt+Enter from full screen into a window in a unit's orders, the compositor holding the pointer
# since the click in the hand-out (page 93,40 in full screen, above where the window then stands),
# and the turn played to its end with space (the next turn's date on the status panel, page
# 460,368, and HUNK's unit awaiting orders again): at the turn's start the game shows the pointer, and
# the compositor puts it back where it held it, off the window; at the next take-up the game asks
# for the hold again, which the compositor does not grant there. The hand then brings the pointer
# into the window, over the map (page 300,200), and in one motion onto Instructions (page
# 533,470), where the game shows the pointer: a click there must open them.
turn_after_alt_enter() {
  local x y X Y n=0
  launch
  to_hunks_orders full 93 40
  key alt+Return
  settle window 100 still
  picture_in_window settled || fail "$why"
  window_page first_turn
  for _ in $(seq 100); do
    game_lives ||
      { game_gone && fail "the game ended before the next turn's take-up, $ended_how"; }
    key space
    screen settled && window_page turn || continue
    hunk_awaits turn || continue
    n=$(compare -metric AE "$work/first_turn.png[80x12+460+368]" "$work/turn.png[80x12+460+368]" \
      null: 2>&1 | cut -d. -f1)
    [ "${n:-0}" -gt 10 ] 2>/dev/null && break
  done
  [ "${n:-0}" -gt 10 ] 2>/dev/null ||
    fail "HUNK's first unit did not come up for orders in the next turn"
  read -r x y <<<"$(screen_point 300 200)"
  # The X pointer stands where the compositor put its pointer back: no hand moved since the click.
  eval "$(xdotool getmouselocation --shell)"
  glide 0 $((y - Y)) 12
  glide $((x - X)) 0 12
  read -r X Y <<<"$(screen_point 533 470)"
  glide $((X - x)) $((Y - y)) 1
  xdotool click 1
  wait_for_page window after_turn '! shows_map after_turn' ||
    fail "a click on Instructions, after Alt+Enter from full screen and a turn's end, acted \
elsewhere: the map stayed"
  end_with_break "after Alt+Enter from full screen and a turn's end"
  compositor_lives "after Alt+Enter from full screen and a turn's end"
}

# The compositor cuts the game's connection, at the instructions and in a unit's orders, for a
# request it refuses (a library of the tests' own, loaded into the game, makes one at a USR2, and
# notes when it went): the game must end, status 1, saying that the display was lost, and the
# compositor must go on running. Fifteen seconds catch a hang; how long the game took is told.
connection_cut() {
  # A sanitized game takes a library loaded ahead of the sanitizers' own.
  local gone status sent="" where took=() game_env=("LD_PRELOAD=$compositor_cut"
    "COMPOSITOR_CUT_MARK=$work/cut" "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
  for where in "at the instructions" "in a unit's orders"; do
    rm -f "$work/cut"
    sent=""
    launch
    [ "$where" = "at the instructions" ] || to_hunks_orders
    # The game may be gone already: then how it ended is the failure, not the request.
    signal_game USR2
    for _ in $(seq 100); do
      [ -s "$work/cut" ] && read -r sent <"$work/cut" && break
      game_lives || break
      sleep 0.05
    done
    [ -n "$sent" ] || { [ -s "$work/cut" ] && read -r sent <"$work/cut"; }
    if [ -z "$sent" ]; then
      game_lives ||
        { game_gone && fail "$where: the game ended before it made the request, $ended_how"; }
      fail "$where: the game made no request 5 s after it was asked to"
    fi
    game_gone_within 15 "$sent"
    [ -n "$status" ] || fail "$where: the game was still there 15 s after the compositor cut it off"
    [ "$status" = 1 ] || fail "$where: the game ended $ended_how"
    grep -q "^the display was lost: the game ends" "$work/game.log" ||
      fail "$where: the game did not say \"the display was lost: the game ends\""
    compositor_lives "$where, the connection cut"
    took+=("$(in_seconds "$gone") s $where")
  done
  told="the game ended after the cut in ${took[0]}, in ${took[1]}"
}

# The game's main thread stalls at the instructions (a library of the tests' own, loaded into the
# game, holds it at a USR1, reading nothing of the connection, until told to go on), as a busy
# present or a loaded machine holds it, while the hand moves the pointer over the picture some
# hundreds of times, each motion sent on by the compositor at once: once the thread goes on, the
# game must still be connected (weston cut a client whose socket stayed full: "error in client
# communication") and take Alt+Enter into a window, and Break must end it with status 0.
main_thread_stalled() {
  local i game_env=("LD_PRELOAD=$main_thread_stall" "MAIN_THREAD_STALL=$work/stall"
    "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
  launch
  signal_game USR1
  for _ in $(seq 100); do
    [ -f "$work/stall" ] && break
    game_lives ||
      { game_gone && fail "the game ended before its main thread stalled, $ended_how"; }
    sleep 0.1
  done
  [ -f "$work/stall" ] || fail "the game's main thread did not stall within 10 s of the USR1"
  for i in $(seq 600); do
    xdotool mousemove $((pic_x + 100 + i % 2 * 300)) $((pic_y + 100 + i % 3 * 100))
  done
  touch "$work/stall.end"
  key alt+Return
  settle window
  ! grep -q 'error in client communication' "$work/weston.log" ||
    fail "the compositor cut the game off while its main thread stalled"
  end_with_break "after its main thread's stall"
  compositor_lives "after its main thread's stall"
}

# The hand-out across Alt+Enter: a click in the hand-out in full screen, at page (300,100), the
# ring then brought a little south-east, and Alt+Enter into a window and back into full screen.
# After each, with the hand still, a motion of 2 px must move the ring by a step its size: the map
# changes within a box of the ring's size, never by the ring's leap to where the compositor's
# pointer kept its screen point (hundreds of pixels away, or off the map, a click then taking
# nothing where the ring stood).
hand_out_across_modes() {
  local x y mode
  launch
  to_the_hand_out
  pointer_follows
  read -r x y <<<"$(screen_point 300 100)"
  xdotool mousemove "$x" "$y"
  sleep 0.5
  xdotool click 1
  glide 60 40 4
  for mode in window full; do
    key alt+Return
    settle "$mode" 100 still
    if [ "$mode" = full ]; then page_of settled before; else window_page before; fi
    xdotool mousemove_relative 2 0
    wait_for_page "$mode" after '[ "$(part_differing before after "$map_part")" -gt 0 ]' ||
      fail "after Alt+Enter into $mode in the hand-out, a motion of 2 px did not move the ring"
    ring_moved_a_step "$mode"
  done
  end_with_break "in the hand-out after Alt+Enter"
  compositor_lives "in the hand-out after Alt+Enter"
}

# A pointer held through Alt+Enter shows where the compositor shows it. In full screen the click in
# the hand-out stands at the screen point where Instructions (page 533,470) lie in a window, as the
# window stood after a first Alt+Enter; from HUNK's take-up the compositor holds its pointer there.
# Alt+Enter into a window, and one motion of the hand takes the aim from the steering point down
# onto the bar (RSV, page 320,479), where the game shows the pointer: the compositor shows it over
# Instructions, and a click with a still hand must open them, not act where the aim stood nor on
# the map where the compositor last put the pointer in full screen.
held_pointer_shows() {
  local x y window_x window_y pic_x pic_y pic_w pic_h
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  window_x=$pic_x window_y=$pic_y
  key alt+Return
  settle full 100 still
  picture_in_full_screen "$screen_w" "$screen_h"
  x=$(((window_x + 533 - pic_x) * 640 / pic_w)) y=$(((window_y + 470 - pic_y) * 480 / pic_h))
  to_hunks_orders full "$x" "$y"
  key alt+Return
  settle window 100 still
  picture_in_window settled || fail "$why"
  [ "$pic_x,$pic_y" = "$window_x,$window_y" ] ||
    fail "the compositor put the window at $pic_x,$pic_y, after $window_x,$window_y the first time"
  window_page held
  xdotool mousemove_relative 0 400
  # The compositor draws its pointer over Instructions once the game shows it.
  wait_for_page window on_bar '[ "$(part_differing held on_bar 24x12+528+466)" -gt 0 ]' ||
    fail "once the aim came onto the bar, no pointer showed over Instructions, where the \
compositor held it: the game's pointer went elsewhere and hid it again, or the compositor let go \
of it elsewhere"
  xdotool click 1
  wait_for_page window after_click '! shows_map after_click' ||
    fail "a still click after Alt+Enter into a window, with the pointer held since the take-up \
and shown on the bar, did not open Instructions, where the compositor showed the pointer"
  end_with_break "with the pointer held through Alt+Enter"
  compositor_lives "with the pointer held through Alt+Enter"
}

# The hand-out of a new game shows the system pointer on the command bar. In a window dragged to
# where the screen point of Instructions (page 533,470) in full screen lies over its map (page
# 320,175), with the lower part of the window below the screen, Alt+Enter into full screen, the
# hand-out of a new game of two humans, the hand brought onto Instructions, where the pointer shows,
# and Alt+Enter into the window with a still hand: the compositor's pointer stays on its screen
# point, over the map, and the ring must stand there before any motion, where a click acts, not on
# the page point it left on the bar.
shown_pointer_in_hand_out() {
  local x y ring
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  read -r x y <<<"$(picture_in_full_screen "$screen_w" "$screen_h" && screen_point 533 470)"
  drag_window_to $((x - 320)) $((y - 175))
  key alt+Return
  settle full 100 still
  key Escape
  new_game_of_two_humans ""
  picture_in_full_screen "$screen_w" "$screen_h"
  wait_for_page full hand_out 'in_the_hand_out hand_out' || fail "the hand-out never came"
  to_top_left_corner
  glide $((x - pic_x)) $((y - pic_y)) 12
  key alt+Return
  settle window 100 still
  # The window stands where it was dragged, partly below the screen: a look at a Break that left
  # the game running clicks on what the screen shows of it.
  pic_x=$((x - 320)) pic_y=$((y - 175)) pic_w=640 pic_h=480
  # The ring, in Red's colour, within 20 pixels of the compositor's pointer.
  ring=$(convert "$work/settled.png" -crop "40x40+$((x - 20))+$((y - 20))" +repage -format %c \
    histogram:info: | awk -F: 'tolower($0) ~ /#aa0000/ { n += $1 } END { print n + 0 }')
  [ "$ring" -ge 20 ] 2>/dev/null || fail "after Alt+Enter into a window with the pointer shown \
on the bar in the hand-out, the ring did not stand where the compositor showed the pointer, over \
the map: $ring of its pixels there"
  end_with_break "with the pointer shown in the hand-out across Alt+Enter"
  compositor_lives "with the pointer shown in the hand-out across Alt+Enter"
}

# A new game in full screen once the window has had a click: Alt+Enter into a window, the window
# dragged by its title bar to ($1, $2) where given, a click on the picture's top row (the
# instructions' title), Alt+Enter back; a new game of ME (13, as HUNK's colour) and a computer
# empire, .CPU, each taking a city in the hand-out by a held click; until ME's army awaits orders.
# Leaves the window's picture place in window_x and window_y. hand_out_after_window_click plays it
# up to the hand-out.
me_awaits_after_window_click() {
  local empire
  hand_out_after_window_click "$@"
  for empire in "100 138" "356 212"; do
    ring_onto $empire
    held_press
  done
  sleep 0.5
  key Return
  first_unit_up full ME
}
hand_out_after_window_click() {
  launch
  key alt+Return
  settle window
  picture_in_window settled || fail "$why"
  if [ -n "${1:-}" ]; then
    drag_window_to "$1" "$2"
  else
    pointer_follows
    xdotool mousemove $((pic_x + 320)) $((pic_y + 2))
    sleep 0.3
    xdotool click 1
    sleep 0.5
  fi
  window_x=$pic_x window_y=$pic_y
  key alt+Return
  settle full 100 still
  picture_in_full_screen "$screen_w" "$screen_h"
  new_game_of_me_and_cpu
  wait_for_page full hand_out 'in_the_hand_out hand_out' || fail "the hand-out never came"
}
# In the hand-out in full screen, the next empire's turn (space) and its ring brought onto the page
# point ($1, $2): across the screen to its top left corner, and on from there.
ring_onto() {
  local x y
  key space
  to_top_left_corner
  read -r x y <<<"$(screen_point "$1" "$2")"
  glide $((x - pic_x)) $((y - pic_y)) 8
}
# A press held a while, as the hand-out reads it (once a pass).
held_press() {
  sleep 0.5
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
}
# The first trip to the bar (the hand 600 px down), which may end over the map, then the hand
# across the screen to its top left corner, and onto REFUELER (page 450,470).
to_refueler() {
  local x y
  xdotool mousemove_relative 0 600
  sleep 1
  to_top_left_corner
  read -r x y <<<"$(screen_point 450 470)"
  glide $((x - pic_x)) $((y - pic_y)) 12
}
# A trip to the command bar in full screen once the window has had a click: onto REFUELER, then
# 100 page px right onto Instructions: a click there must open them, not act on the map as an
# order.
bar_after_window_click() {
  me_awaits_after_window_click
  to_refueler
  glide $((100 * pic_w / 640)) 0 4
  xdotool click 1
  wait_for_page full after_click '! shows_map after_click' ||
    fail "a click on Instructions in full screen, once the window had had a click, acted \
elsewhere: the map stayed"
  end_with_break "a trip to the bar after a click in the window"
  compositor_lives "a trip to the bar after a click in the window"
}

# The pointer shown on the bar across Alt+Enter, both ways. The window dragged to where its
# Instructions (page 533,470) lie at the screen point of REFUELER (page 450,470) in full screen;
# in ME's orders in full screen the hand brings the pointer onto REFUELER, and Alt+Enter into the
# window and back with a still hand: the compositor's pointer stays at that screen point, on the
# bar in both modes, and must show there each time (the page differs from the page with the
# pointer over the map round where it lies); in the window a click with the still hand opens the
# instructions.
pointer_on_bar_across_modes() {
  local x y window_x window_y
  picture_in_full_screen "$screen_w" "$screen_h"
  read -r x y <<<"$(screen_point 450 470)"
  me_awaits_after_window_click $((x - 533)) $((y - 470))
  page_shown full over_map
  to_refueler
  wait_for_page full on_bar '[ "$(part_differing over_map on_bar 24x12+446+466)" -gt 0 ]' ||
    fail "in full screen no pointer showed on REFUELER, where the hand brought it"
  key alt+Return
  settle window 100 still
  pic_x=$window_x pic_y=$window_y pic_w=640 pic_h=480
  wait_for_page window in_window '[ "$(part_differing over_map in_window 24x12+529+466)" -gt 0 ]' ||
    fail "after Alt+Enter into a window with the pointer shown on the bar, no pointer showed \
over Instructions, where the compositor has it"
  key alt+Return
  settle full 100 still
  picture_in_full_screen "$screen_w" "$screen_h"
  wait_for_page full back '[ "$(part_differing over_map back 24x12+446+466)" -gt 0 ]' ||
    fail "after Alt+Enter back into full screen with the pointer shown on the bar, no pointer \
showed on REFUELER, where the compositor has it"
  key alt+Return
  settle window 100 still
  pic_x=$window_x pic_y=$window_y pic_w=640 pic_h=480
  xdotool click 1
  wait_for_page window after_click '! shows_map after_click' ||
    fail "a still click after Alt+Enter into a window, the pointer on Instructions, did not open \
them: the map stayed"
  end_with_break "with the pointer on the bar across Alt+Enter"
  compositor_lives "with the pointer on the bar across Alt+Enter"
}

# The aim on the page $1.png, the green cross within the ring that ring_of found there last:
# its centre, into aim_x and aim_y; false where none shows there. The centre is the point with the
# most of the cross's arms round it (3 px each way), at least half of them where the army hides
# the middle: the reach's dotted circles in the same green cross the ring too, and a box round
# every green pixel there would take their dots for the aim's.
aim_of() {
  local at
  at=$(convert "$work/$1.png" -crop "${ring_w}x$ring_h+$ring_x+$ring_y" +repage -fill black \
    +opaque '#00AA00' -fill white -opaque '#00AA00' -compress none pbm:- 2>/dev/null | awk '
    NR == 2 { w = $1; h = $2 }
    NR > 2 { for (i = 1; i <= NF; i++) { green[n % w, int(n / w)] = $i == 0; n++ } }
    END {
      for (y = 0; y < h; y++) for (x = 0; x < w; x++) {
        arms = 0
        for (d = 1; d <= 3; d++)
          arms += green[x - d, y] + green[x + d, y] + green[x, y - d] + green[x, y + d]
        if (arms > most) { most = arms; sx = 0; sy = 0; c = 0 }
        if (arms == most) { sx += x; sy += y; c++ }
      }
      if (most >= 6) printf "%d %d\n", sx / c, sy / c
    }')
  [ -n "$at" ] || return 1
  read -r aim_x aim_y <<<"$at"
  aim_x=$((ring_x + aim_x)) aim_y=$((ring_y + aim_y))
}
# Whether ME's army awaits orders again on a later date than in the page $2.png, in full screen
# ($1 full) or in a window ($1 window, the picture where picture_in_window last found it), then the
# page with the picture still, into $3.png.
me_awaits_again() {
  screen settled || return 1
  if [ "$1" = full ]; then page_of settled "$3"; else window_page "$3"; fi
  hunk_awaits "$3" && [ "$(part_differing "$2" "$3" "$date_part")" != 0 ] || return 1
  sleep 0.5
  page_shown "$1" "$3"
  hunk_awaits "$3" && ring_of "$3"
}
# Until ME's army awaits orders again (see me_awaits_again), within three minutes.
me_up_again() {
  for_three_minutes "ME's army came up for orders again" me_awaits_again "$@" ||
    fail "ME's army did not come up for orders again within 180 s of the click"
}

# A click with a still hand after Alt+Enter in ME's orders, the pointer held since the take-up:
# from full screen into a window ($1 full) or from a window into full screen ($1 window, the first
# Alt+Enter into a window once ME's army awaits orders), the hand first moved 40 screen px east,
# west, north or south ($2 east, west, north, south) of the steering point, which puts the aim a
# few pixels off the army, 200 px south-west ($2 far), which takes the aim to its reach's edge
# while the hand stays over the map, or not at all ($2 still); the window first dragged by its
# title bar to ($3, $4) where given, or to the screen's bottom right corner, 20 px in ($3 corner),
# or its bottom left corner, 40 px in ($3 bottom_left). The click that the drag ends with stays in
# the game's mouse queue until the hand-out reads it, at the place where the pointer then lies in
# full screen: the places given keep that off the cities at each screen size.
# SDL's own place of the pointer may then lie outside the window (the steering point's place in
# full screen lies one column past the window's last), and so may the compositor's held pointer
# (at 1920x1080, or with the window dragged away from it): the click must act at the aim the
# picture shows, the army stepping onto it, so that in its next orders its ring stands round where
# the aim stood, not a full step away towards the window's edge; and there the aim must start on
# the army, the prompt saying "Awaiting Orders" as it did before the click (the game's pointer
# went to SDL's own stale place of the pointer as it showed, and each take-up's move after pulled
# it back there: the aim a full reach south-east of the army, or on the command bar, no aim shown
# and no prompt).
still_click() {
  local from=$1 other=window run_case="a still click after Alt+Enter from $1, the aim $2" dx dy
  local aim_at_x aim_at_y
  local to=("${@:3}")
  [ "$from" = window ] && other=full
  case ${3:-} in
    corner) to=($((screen_w - 660)) $((screen_h - 500))) ;;
    bottom_left) to=(40 $((screen_h - 500))) ;;
  esac
  [ -n "${3:-}" ] && run_case+=", the window dragged to ${to[0]},${to[1]}"
  me_awaits_after_window_click "${to[@]}"
  if [ "$from" = window ]; then
    key alt+Return
    settle window 100 still
    picture_in_window settled || fail "$why"
  fi
  case $2 in
    east) xdotool mousemove_relative 40 0 ;;
    west) xdotool mousemove_relative -- -40 0 ;;
    north) xdotool mousemove_relative 0 -40 ;;
    south) xdotool mousemove_relative 0 40 ;;
    far) xdotool mousemove_relative -- -160 120 ;;
  esac
  sleep 1
  key alt+Return
  settle "$other" 100 still
  if [ "$other" = full ]; then picture_in_full_screen "$screen_w" "$screen_h"; else
    picture_in_window settled || fail "$why"
  fi
  page_shown "$other" before
  { ring_of before && aim_of before; } || fail "$run_case: no ring with the aim in it showed"
  aim_at_x=$aim_x aim_at_y=$aim_y
  xdotool click 1
  me_up_again "$other" before after
  dx=$((ring_cx - aim_at_x)) dy=$((ring_cy - aim_at_y))
  [ "$dx" -ge -3 ] && [ "$dx" -le 3 ] && [ "$dy" -ge -3 ] && [ "$dy" -le 3 ] ||
    fail "$run_case: the army did not step onto the aim, at page $aim_at_x,$aim_at_y: in its next \
orders its ring stands round $ring_cx,$ring_cy"
  aim_of after || fail "$run_case: in the army's next orders no aim showed in its ring, round \
page $ring_cx,$ring_cy"
  dx=$((aim_x - ring_cx)) dy=$((aim_y - ring_cy))
  [ "$dx" -ge -3 ] && [ "$dx" -le 3 ] && [ "$dy" -ge -3 ] && [ "$dy" -le 3 ] ||
    fail "$run_case: in the army's next orders the aim started at page $aim_x,$aim_y, off the army \
at $ring_cx,$ring_cy"
  [ "$(part_differing before after "$prompt_part")" = 0 ] ||
    fail "$run_case: in the army's next orders the prompt did not say \"Awaiting Orders\""
  told="the aim at page $aim_at_x,$aim_at_y, the army's ring next round $ring_cx,$ring_cy"
  end_with_break "$run_case"
  compositor_lives "$run_case"
}
# The prompt's row of the status panel, where it says "Awaiting Orders".
prompt_part=120x16+280+352
# The still click's cases, each a function: still_click_into_window_AIM (from full screen) and
# still_click_into_full_screen_AIM (from a window), the window where the compositor puts it, or
# dragged, with _dragged (its picture at 600,500: at 1280x1024 off the screen point where the
# compositor holds its pointer from the take-up in full screen, below it), _bottom_left (west of
# it) or _corner (see still_click) after the aim. still_click_runs lists them at each of
# four screen sizes where the window fits, the run's name ending in the screen's height, for RUNS
# to choose from.
still_click_cases() {
  local aim way place place_name to function size
  still_click_runs=()
  for aim in east west north south far still; do
    for way in "into_window full" "into_full_screen window"; do
      for place in "" "_dragged 600 500" "_bottom_left bottom_left" "_corner corner"; do
        read -r place_name to <<<"$place"
        function=still_click_${way% *}_$aim$place_name
        eval "$function() { still_click ${way#* } $aim $to; }"
        for size in 1280x1024 1366x768 1920x1080 2560x1440; do
          # At 600,500 the window's picture goes below a screen less than 1000 px high.
          [ "$place_name" = _dragged ] && [ "${size#*x}" -lt 1000 ] && continue
          still_click_runs+=("${function}_${size#*x} $function $size")
        done
      done
    done
  done
}
still_click_cases

# The hand-out's press with a still hand after Alt+Enter: in the new game that
# me_awaits_after_window_click plays, .CPU takes its city by a held press in full screen, from which
# the compositor holds the pointer; ME's ring is brought onto its city (page 356,212) in full
# screen, and after Alt+Enter into a window a press with a still hand must take the city in the
# ring for ME (SDL's own place of the pointer lay outside the window, and the press acted on the
# window's edge, taking nothing): the city's cross, in the ring's middle, turns ME's colour, and
# once the hand-out ends ME's army awaits orders.
still_press_in_hand_out() {
  local middle
  hand_out_after_window_click
  ring_onto 100 138
  held_press
  ring_onto 356 212
  key alt+Return
  settle window 100 still
  picture_in_window settled || fail "$why"
  window_page ring
  ring_of ring || fail "after Alt+Enter into a window in the hand-out, no ring of ME's showed"
  middle=9x9+$((ring_cx - 4))+$((ring_cy - 4))
  held_press
  wait_for_page window taken '[ "$(me_pixels taken "$middle")" -ge 5 ] 2>/dev/null' ||
    fail "a still press after Alt+Enter into a window in the hand-out took no city in ME's ring, \
round page $ring_cx,$ring_cy: no cross of ME's showed there"
  key Return
  first_unit_up window ME
  end_with_break "a still press in the hand-out after Alt+Enter"
  compositor_lives "a still press in the hand-out after Alt+Enter"
}

# One run, NAME (the function that plays it, or FUNCTION where given) and its place, at the screen
# size SIZE (default 1280x720): on a display and a compositor of its own, which go with whatever
# else it started as it ends, at a failure too.
#   wayland_run NAME [FUNCTION SIZE] PLACE
wayland_run() {
  # What the run tells as it passes, where it has a figure to tell.
  local name=$1 function=$1 size=${screen_w}x$screen_h game="" weston="" xvfb="" told=""
  [ $# -gt 2 ] && function=$2 size=$3
  local screen_w=${size%x*} screen_h=${size#*x}
  exit_list_of_its_own
  # The run's compositor listens on a socket of its own, named by the run's place: a socket's path
  # has room for 107 bytes, which a run's long name could take past where the script's folder lies
  # deep (a test of the scripts in the test command's).
  socket=w${!#}
  start_compositor_display "$size" "" "${!#}" || fail "no virtual display could be started: $display_failure"
  start_compositor || fail "the compositor did not start"
  "$function"
  passed "$told"
}
# The runs, one a line: its name, and the function and the screen size where they are not the
# name and 1280x720. Alt+Enter twice on the bar goes at three sizes, where the screen point of
# Instructions lies elsewhere in the other mode.
runs=(at_the_instructions aim_kept first_trip hand_comes_back rest_on_bar
  "from_window_720 from_window 1280x720" "from_full_screen_720 from_full_screen 1280x720"
  "from_window_1024 from_window 1280x1024" "from_full_screen_1024 from_full_screen 1280x1024"
  "from_window_1080 from_window 1920x1080" "from_full_screen_1080 from_full_screen 1920x1080"
  maximized_and_back maximize_key_in_full_screen connection_cut main_thread_stalled
  turn_after_alt_enter hand_out_across_modes "held_pointer_shows held_pointer_shows 1280x1024"
  shown_pointer_in_hand_out "bar_after_window_click bar_after_window_click 1280x1024"
  "pointer_on_bar_across_modes pointer_on_bar_across_modes 1280x1024"
  "still_click_into_window_east still_click_into_window_east 1280x1024"
  "still_click_into_window_north still_click_into_window_north 1280x1024"
  "still_click_into_full_screen_east still_click_into_full_screen_east 1280x1024"
  "still_click_into_full_screen_north still_click_into_full_screen_north 1280x1024"
  "still_click_into_window_east_1080 still_click_into_window_east 1920x1080"
  "still_click_into_window_still_1080 still_click_into_window_still 1920x1080"
  "still_click_into_window_west_1080 still_click_into_window_west 1920x1080"
  "still_click_into_window_south_1080 still_click_into_window_south 1920x1080"
  "still_click_into_window_still_768 still_click_into_window_still 1366x768"
  "still_click_into_window_east_1440 still_click_into_window_east 2560x1440"
  "still_click_dragged_east still_click_into_window_east_dragged 1280x1024"
  "still_click_dragged_still still_click_into_window_still_dragged 1280x1024"
  "still_press_in_hand_out still_press_in_hand_out 1280x1024")
# RUNS (see run_side_by_side) may name any of still_click_runs too.
[ -z "${RUNS:-}" ] || runs+=("${still_click_runs[@]}")
run_side_by_side wayland_run || exit 1
echo "wayland test passed: ${#runs[@]} runs"
