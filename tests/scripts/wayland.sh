#!/usr/bin/env bash
# The real game on SDL's own Wayland driver, under a compositor (weston) that draws into the
# tests' virtual display, with GL on the processor: it starts, shows its first picture whole in
# full screen and in a window, framed as on a desktop (Alt+Enter either way), and ends with
# status 0 on Break and on a TERM; when the compositor goes, at the instructions and while the
# test game plays, the game ends within seconds as a lost display, status 1 and its line.
#   bash wayland.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
exe=$(readlink -f "$1")

work=$(mktemp -d)
# shellcheck source=lib/virtual_display.bash
. "$(dirname "$0")/lib/virtual_display.bash"
# shellcheck source=lib/compositor.bash
. "$(dirname "$0")/lib/compositor.bash"
require_tools Xvfb weston xdotool xdpyinfo import convert compare
# The window's size and its place in full screen go through its frame.
require_frame_plugin

screen_w=1280 screen_h=720
start_display "${screen_w}x$screen_h" || fail "no virtual display could be started"
# Pixels that differ between two pictures.
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d. -f1 || true; }
# More than the blinking cursor bar of a prompt: a new picture.
big_change=2000
# The screen's picture $1 with what is not background white and the rest black; then the options
# and output given.
not_background() {
  local name=$1
  shift
  convert "$work/$name.png" -fill white +opaque "$background" -fill black -opaque "$background" \
    "$@" 2>/dev/null
}
# Whether the screen shows the compositor's background anywhere: in a window it does, in full
# screen the game covers it.
shows_background() {
  [ "$(convert "$work/$1.png" -fill black +opaque "$background" -format '%[fx:maxima]' info:)" != 0 ]
}
start_compositor || fail "the compositor did not start"

# Until the screen shows the game's picture, in full screen ($1 full) or in a window ($1 window),
# and stands still for half a second; twenty seconds (a minute for the first picture: a machine
# busy building starts the game slowly). Leaves the later of the two pictures in settled.png.
# The compositor gives its pointer to the surface under it only once it has drawn that surface: its
# first pictures of the game in full screen still show, at the corner, the pointer it drew over the
# background, until the game has hidden it there, and a loaded machine draws them long enough to
# pass for the settled picture. So once the full-screen picture has come, the pointer moves as a
# hand's would, and only the pictures after the move count.
settle() {
  local tries=${2:-100} previous="" moved=""
  for _ in $(seq "$tries"); do
    sleep 0.2
    kill -0 "$game" 2>/dev/null || fail "the game ended before it showed its picture ($1)"
    screen latest || continue
    if shows_background latest; then [ "$1" = window ] || continue; else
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
# In a window: the window with its frame is the largest part of the screen that is not
# background (the compositor's pointer may stand apart from it). The frame (a shadow on every
# side, a title bar above) leaves the picture, the page's size, as far from its bottom as from its
# sides.
window_picture() {
  local box fw fh fx fy margin
  box=$(not_background settled -define connected-components:verbose=true -connected-components 8 \
    null: | awk '/srgb\(255,255,255\)/ && $4 > area { area = $4; box = $2 } END { print box }')
  IFS='x+' read -r fw fh fx fy <<<"$box"
  margin=$(((fw - 640) / 2))
  [ "$margin" -ge 0 ] && [ "$fh" -ge $((480 + 2 * margin)) ] ||
    fail "the window with its frame is ${fw}x$fh, too small for the page"
  convert "$work/settled.png" -crop "640x480+$((fx + margin))+$((fy + fh - margin - 480))" +repage \
    "$work/$1.png"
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

# Ends the game and checks how: status $1, and on standard error the line starting $2 if given.
ended_with() {
  wait "$game"
  local status=$?
  game=""
  [ "$status" = "$1" ] || fail "$3: the game ended with status $status"
  [ -z "$2" ] || grep -q "^$2" "$work/game.log" || fail "$3: the game did not say \"$2...\""
}

# The game starts in full screen; Alt+Enter gives a window and back.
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

# Break ends the game with status 0. A synthetic chord can reach the game without its Ctrl and
# count as Pause; Break still ends a paused game, so a second try settles it.
for _ in 1 2; do
  xdotool key ctrl+Pause
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null || break
done
kill -0 "$game" 2>/dev/null && fail "Break did not end the game"
ended_with 0 "" "Break"

# A TERM ends it as a close, with status 0: SDL makes it a quit, the same event by which its
# Wayland driver tells of a broken connection.
launch
end_process "$game"
game=""
[ "$ended_status" = 0 ] || fail "a TERM ended the game with status $ended_status"

# The compositor goes: the game must be gone within five seconds of its end, as a lost display.
# The second time the test game plays.
compositor_goes() {
  end_process "$weston"
  weston=""
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$1: the game was still there 5 s after the compositor went"
  ended_with 1 "the display was lost" "$1"
}
launch
compositor_goes "at the instructions"
start_compositor || fail "the compositor did not start again"
launch
start_test_game
test_game_plays || fail "in the test game: $why"
compositor_goes "in the test game"
echo "wayland test passed"
