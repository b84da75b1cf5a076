#!/usr/bin/env bash
# The real game under a virtual display that goes away mid-game: while the test game plays, and
# while a human unit awaits orders at game speed 0 (also in a pause), the display is ended, or
# another program destroys the game's window, at several moments; each time the game must end
# within a few seconds with status 1, saying on standard error that the display was lost, never
# by a signal and never hanging.
#   bash display_loss.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# (the SOURCE_FOLDER only holds its place; destroy_window, the tests' own X client that destroys
# a window of another program, stands in the HELPERS_FOLDER.)
# The runs go side by side, each on a display of its own; DISPLAY_NUMBER=N gives them :N, :N+1
# and so on instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe helpers' "$@"
destroy_window=$helpers/destroy_window

use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert

# The game opens in full screen.
picture_in_full_screen 1024 768
# Seconds the game has to be gone once its display has ended; the way there (the window, the
# instructions, the hand-out, the orders) gets a minute a step, for the sanitized build on a
# busy machine.
gone_within=5

# One run: NAME, the way to the moment (test_game, orders, or orders_paused for a pause there),
# the seconds from there to the display's loss, how it goes (server_ends, or window_destroyed by
# another program), and the run's place among them all.
run() {
  local name=$1 way=$2 moment=$3 how=$4 number_at=$5
  local game="" xvfb="" window=""
  game_brought_to instructions "$number_at" || return
  case $way in
    test_game) start_test_game ;;
    orders*)
      # Out of the instructions, the world map, all its cities.
      key Escape
      # Two human empires at game speed 0; the first's army awaits orders with the pointer at the
      # middle of the map, where it steers no step.
      new_game_of_two_humans 0
      # The hand-out's prompt (its green) stands under the map, without the dialog's colour
      # table (its yellow among them).
      band_shows '#00AA00' '#FFFF55' 60 || { say "the hand-out never came: $band_why"; return; }
      first_empire_takes_a_city
      point_at 320 160
      # The panel's figures stand under the map once the army awaits orders; its yellow (the
      # "R&R%" label) shows nowhere in this game before.
      band_shows '#FFFF55' '' 60 || { say "no unit came to await orders: $band_why"; return; }
      [ "$way" = orders_paused ] && key Pause
      ;;
  esac
  sleep "$moment"
  game_lives ||
    { game_gone && say "the game ended before its display, $ended_how"; return; }
  case $how in
    server_ends) kill "$xvfb" ;;
    window_destroyed)
      "$destroy_window" "$window" || { say "the window could not be destroyed"; return; }
      ;;
  esac
  local ended=""
  for _ in $(seq $((gone_within * 10))); do
    game_lives || { ended=1; break; }
    sleep 0.1
  done
  if [ -z "$ended" ]; then
    end_game
    say "the game was still there ${gone_within} s after its display was lost ($how)"
    return
  fi
  game_gone
  local status=$ended_status
  if [ "$how" = server_ends ]; then
    wait "$xvfb" 2>/dev/null
    xvfb=""
  fi
  if [ "$status" != 1 ]; then
    say "the game ended $ended_how"
  elif ! grep -q "^the display was lost: the game ends" "$work/game.log"; then
    say "the game did not say \"the display was lost: the game ends...\""
  else
    passed
  fi
}

# name, way, seconds after getting there, how the display is lost.
runs=(
  "test_game_at_once test_game 0.2 server_ends"
  "test_game_later test_game 1.5 server_ends"
  "test_game_much_later test_game 3.7 server_ends"
  "orders_at_once orders 0.1 server_ends"
  "orders_later orders 1.3 server_ends"
  "orders_in_a_pause orders_paused 0.6 server_ends"
  "window_destroyed_in_test_game test_game 0.4 window_destroyed"
  "window_destroyed_later_in_test_game test_game 2.6 window_destroyed"
  "window_destroyed_at_orders orders 0.3 window_destroyed"
  "window_destroyed_in_a_pause orders_paused 0.8 window_destroyed"
)
run_side_by_side run || exit 1
echo "display loss test passed: ${#runs[@]} runs"
