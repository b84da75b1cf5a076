#!/usr/bin/env bash
# The real game in a window under a virtual display, another client's window (xmessage) over the
# steering point with the pointer in it as a unit is taken up: the take-up's move of the pointer
# stays inside that window, and the game's window hears nothing of it. The hand then brings the
# pointer into the game's picture beside the cover and clicks a step: the click acts, the unit
# stepping and its move ending. Twice, each time with the pointer put back in the cover first.
#   bash warp_click_under_a_cover.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
exe=$(readlink -f "$1")

make_work_folder
# shellcheck source=lib/virtual_display.bash
. "$scripts_library/virtual_display.bash"

cleanup() {
  end_processes_below "$BASHPID"
  rm -rf "$work"
}
# Set before the tool check, so that a skip leaves no folder behind.
trap cleanup EXIT
require_tools Xvfb xdotool xwininfo xdpyinfo import convert compare xmessage

start_display 1024x768 || fail "no virtual display could be started: $display_failure"
launch_game
find_window || fail "no game window appeared"

window_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
# The game opens in full screen: Alt+Enter takes it into a window, twenty seconds at most.
xdotool key --window "$window" alt+Return
for _ in $(seq 100); do
  [ "$(window_size)" = "640 480" ] && break
  sleep 0.2
done
[ "$(window_size)" = "640 480" ] || fail "Alt+Enter never brought the window to 640 480"

pointer() { xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/'; }
# The picture on the screen brought down to the page's size, into $work/$1.png.
page_picture() {
  window_geometry
  import -window root "$work/root.png" 2>/dev/null &&
    convert "$work/root.png" -crop "${pic_w}x${pic_h}+${pic_x}+${pic_y}" +repage \
      -sample '640x480!' "$work/$1.png"
}
part_differing() {
  compare -metric AE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | cut -d. -f1 || true
}
map_part=640x350+0+0 date_part=64x16+464+368
# Whether the X pointer stands on the page point ($1, $2), within a pixel of SDL's rounding.
pointer_on() {
  local x y px py
  window_geometry
  read -r x y < <(screen_point "$1" "$2")
  read -r px py < <(pointer)
  [ $((px - x)) -ge -1 ] && [ $((px - x)) -le 1 ] && [ $((py - y)) -ge -1 ] && [ $((py - y)) -le 1 ]
}
# The page into $work/$1.png once a unit awaits orders and the picture stands still: two
# pictures half a second apart, both awaiting, whose maps differ in no more than the blinking
# unit; $2 tries (default 40, twenty seconds).
settled_page() {
  local n
  page_picture "$1" || return 1
  for _ in $(seq "${2:-40}"); do
    sleep 0.5
    page_picture settling || continue
    if awaiting "$1" && awaiting settling; then
      n=$(part_differing "$1" settling "$map_part")
      [ "${n:-999}" -le 30 ] 2>/dev/null && return 0
    fi
    mv "$work/settling.png" "$work/$1.png"
  done
  return 1
}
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
band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came"
first_empire_takes_a_city
next_unit_awaits_at_centre "the first unit"

# The cover: 50 by 60 pixels round the steering point, the aim 30 pixels east of it outside.
window_geometry
read -r steer_x steer_y < <(screen_point 320 160)
xmessage -geometry "50x60+$((steer_x - 30))+$((steer_y - 30))" cover >/dev/null 2>&1 &
cover=$!
covered=""
for _ in $(seq 100); do
  xwininfo -name xmessage 2>/dev/null | grep -q IsViewable && covered=1 && break
  kill -0 "$cover" 2>/dev/null || break
  sleep 0.2
done
[ -n "$covered" ] || fail "the cover never showed"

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
  # The step ends the move: a later take-up shows the next date, with the unit gone from where
  # it stood (its aim and reach ring with it); a dropped click leaves the unit awaiting.
  stepped=""
  for _ in $(seq 150); do
    sleep 0.2
    page_picture after || continue
    awaiting after || continue
    [ "$(part_differing before after "$date_part")" -gt 0 ] 2>/dev/null || continue
    settled_page after || continue
    n=$(part_differing before after "$map_part")
    [ "${n:-0}" -gt 30 ] 2>/dev/null && stepped=1 && break
    fail "round $round: the click made no step: $n map pixels changed"
  done
  [ -n "$stepped" ] || fail "round $round: the click under the cover's take-up was not taken"
done
end_process "$cover"
end_with_break "under the cover"
echo "warp click under a cover test passed"
