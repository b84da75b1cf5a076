#!/usr/bin/env bash
# The real game under a virtual display: a click made in a Pause, on a step of a unit awaiting
# orders, is carried out once a key ends the pause, with Alt+Enter between, once or twice, from
# full screen and from a window: the unit steps then, and not before the key. Under a window
# manager (openbox) at 1280x1024 and 1280x720, and on a bare server. Under the window manager,
# while another client's window (xmessage) has the focus, the click into the game's picture that
# gives the game the focus acts too: in the hand-out it takes the city, in a unit's orders it steps.
#   bash pause_click.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each on a display of its own; DISPLAY_NUMBER=N gives them :N, :N+1
# and so on instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe' "$@"
use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare openbox xmessage

# Until the window stands still: a window manager may place a window that leaves full screen more
# than once, and a pointer put on the page moves with none of those places. Twenty seconds at most.
window_stands() {
  local was
  for _ in $(seq 40); do
    window_geometry
    was="$win_x $win_y $win_w $win_h"
    sleep 0.5
    window_geometry
    [ "$win_x $win_y $win_w $win_h" = "$was" ] && return 0
  done
  return 1
}

# Until the unit taken up awaits orders in a picture that stands still, with the hand on the
# steering point (the map's centre, the aim on the unit), as $work/before.png; twenty seconds at
# most.
unit_awaits_at_centre() {
  window_stands || return 1
  point_at 320 160
  settled_page before
}

# Another client's window, `other` (an xmessage in the screen's corner, away from the game's
# picture; its process `other_client`), shown and given the focus, the window manager asked for it
# as a taskbar asks; twenty seconds at most each. False, with the run's verdict said, where not.
other_window() {
  xmessage -geometry +0+0 other >/dev/null 2>&1 &
  other_client=$!
  other=""
  for _ in $(seq 100); do
    other=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1)
    [ -n "$other" ] && break
    sleep 0.2
  done
  [ -n "$other" ] || { say "the other client's window never showed"; return 1; }
  other_has_focus || { say "the other client's window never took the focus"; return 1; }
}
other_has_focus() {
  for _ in $(seq 4); do
    xdotool windowactivate "$other" 2>/dev/null
    for _ in $(seq 25); do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$other" ] && return 0
      sleep 0.2
    done
  done
  return 1
}

# A click as a hand makes it: pressed, held 50 ms, let go.
hand_click() {
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}

# One run: NAME, the window manager (openbox, or none), the screen's size, and the run's place.
run() {
  local name=$1 manager=$2 size=$3 number_at=$4
  local game="" xvfb="" window="" other="" other_client="" what=""
  local full round from alt_enters step_x why
  start_display "$size" "" "$number_at" ||
    { say "no virtual display could be started: $display_failure"; return; }
  if [ "$manager" = openbox ]; then
    start_window_manager || { say "no window manager: $why"; return; }
  fi
  launch_game
  find_window || { say "no game window opened: $why"; return; }
  full=${size/x/ }
  window_becomes "$full" || { say "the game did not open in full screen"; return; }
  window_geometry
  band_shows '#AAAAAA' '' 60 ||
    { say "the window never showed the instructions: $band_why"; return; }
  key Escape
  # Two human empires at game speed 1; the first takes the northernmost city, and its army comes
  # up for orders.
  new_game_of_two_humans 1
  window_geometry
  band_shows '#00AA00' '#FFFF55' 60 || { say "the hand-out never came: $band_why"; return; }
  if [ "$manager" = openbox ]; then other_window || return; fi
  first_empire_takes_a_city
  # The panel's figures stand under the map once the army awaits orders; its yellow (the "R&R%"
  # label) shows nowhere in this game before.
  why="no unit came to await orders"
  [ -z "$other" ] || why="the click that gave the game the focus took no city: $why"
  band_shows '#FFFF55' '' 60 || { say "$why: $band_why"; return; }
  # Gone before the rounds, which want no other window beside the game's.
  [ -z "$other" ] || end_process "$other_client"
  # Each round from the mode $2 ("full" or "window"), with $3 Alt+Enters in the pause; the step
  # 30 page pixels east or west of the steering point, back and forth over the land of the city.
  for round in "1 full 1" "2 window 1" "3 full 2" "4 window 2"; do
    read -r round from alt_enters <<<"$round"
    if [ "$from" = window ] && [ "$(window_size)" != "640 480" ]; then
      key alt+Return
      window_becomes "640 480" || { say "round $round: Alt+Enter never gave a window"; return; }
    fi
    unit_awaits_at_centre || { say "round $round: the unit never awaited its orders"; return; }
    step_x=$((round % 2 ? 350 : 290))
    point_at "$step_x" 160
    sleep 0.3
    key Pause
    sleep 0.5
    hand_click
    sleep 0.5
    for _ in $(seq "$alt_enters"); do
      if [ "$(window_size)" = "640 480" ]; then
        key alt+Return
        window_becomes "$full" || { say "round $round: Alt+Enter in the pause gave no full screen"; return; }
      else
        key alt+Return
        window_becomes "640 480" || { say "round $round: Alt+Enter in the pause gave no window"; return; }
      fi
      sleep 0.5
    done
    # Still paused: the same unit awaits, the click not yet carried out.
    settled_page held 10 || { say "round $round: the paused picture never stood still"; return; }
    same_unit before held || { say "round $round: the click acted in the pause"; return; }
    # Any key ends the pause, and does nothing else.
    key a
    click_stepped || { say "round $round, from $from, $alt_enters Alt+Enter: $why"; return; }
  done
  # In the window the rounds left, the other client's window takes the focus before each click:
  # the click that gives it back to the game steps, three times.
  if [ "$manager" = openbox ]; then
    other_window || return
    for round in 1 2 3; do
      what="$name, focus round $round"
      unit_awaits_at_centre || { say "the unit never awaited its orders"; return; }
      other_has_focus || { say "the other client's window never took the focus"; return; }
      point_at $((round % 2 ? 350 : 290)) 160
      sleep 0.3
      hand_click
      click_stepped || { say "the click that gave the game the focus: $why"; return; }
    done
  fi
  end_with_break "after the rounds"
  passed
}

# name, window manager, screen size.
runs=(
  "openbox_1280x1024 openbox 1280x1024"
  "openbox_1280x720 openbox 1280x720"
  "bare_1280x1024 none 1280x1024"
)
run_side_by_side run || exit 1
echo "pause click test passed"
