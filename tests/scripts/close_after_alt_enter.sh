#!/usr/bin/env bash
# The real game under a virtual display with a window manager (openbox) at 1280x1024, its window
# closed 2 s after Alt+Enter took it from full screen into a 640x480 window: by the window
# manager's close button in some rounds, by Alt+F4 in the others, a picture of the screen taken
# just before. The game must be gone within 10 s of the close with status 0, saying nothing but
# that it found no audio device (it runs on the sound path a player's machine without one takes,
# whose library may print lines of its own).
#   bash close_after_alt_enter.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each on a display of its own and each closing a game several times;
# DISPLAY_NUMBER=N gives them :N, :N+1 and so on instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe' "$@"
use_virtual_display Xvfb xdotool xwininfo xdpyinfo xprop import convert openbox

# The sound path of a machine with no audio device, where the game says so once.
game_env=(SDL_AUDIODRIVER=)
no_audio_says="No audio device was found: the game plays on without sound."
rounds=5

# The frame's close button, as openbox draws it by default, into `button`: at the right end of
# the title bar above the window, in the middle of its height (the frame's top extent, less its
# border). False where the window has no frame; the run fails, saying how, where the game ended.
close_button() {
  local extents right="" top=""
  button=""
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  IFS=', ' read -r _ right top _ <<<"$extents"
  game_runs "as the window's frame was read"
  [[ $right =~ ^[0-9]+$ && $top =~ ^[0-9]+$ ]] || return 1
  window_geometry
  button="$((win_x + win_w + right - 4 - top / 2)) $((win_y - top / 2))"
}

# One run: NAME and the run's place. Each round starts a game, waits at its instructions, takes
# it into a window and closes it.
run() {
  local name=$1 number_at=$2
  local game="" xvfb="" window="" round by what gone status said button signalled
  start_display 1280x1024 "" "$number_at" ||
    { say "no virtual display could be started: $display_failure"; return; }
  start_window_manager || { say "no window manager: $why"; return; }
  for round in $(seq "$rounds"); do
    by=$([ $((round % 2)) = 1 ] && echo "the close button" || echo "Alt+F4")
    what="$name, round $round, closed by $by"
    launch_game
    find_window || { say "no game window opened: $why"; return; }
    window_becomes "1280 1024" || { say "the game did not open in full screen"; return; }
    window_geometry
    band_shows '#AAAAAA' '' 60 ||
      { say "the window never showed the instructions: $band_why"; return; }
    sleep 3
    key alt+Return
    window_becomes "640 480" || { say "Alt+Enter never gave a window"; return; }
    sleep 2
    screen before-close
    if [ "$by" = Alt+F4 ]; then
      # Openbox takes the chord from the keyboard, not from a key sent to the window.
      xdotool key alt+F4
    else
      close_button || { say "the window has no frame"; return; }
      # shellcheck disable=SC2086
      xdotool mousemove $button click 1
    fi
    signalled=$(now)
    game_gone_within 10 "$signalled"
    said=$(grep -vxF "$no_audio_says" "$work/game.log" | grep -v '^ALSA lib ')
    if [ -z "$status" ]; then
      say "the game was still there 10 s after the close"
      return
    elif [ "$status" != 0 ]; then
      say "the game ended $ended_how"
      return
    elif [ -n "$said" ]; then
      say "the game ended with status 0, saying: $said"
      return
    fi
  done
  what=""
  passed "$rounds closes, each gone with status 0 and no word"
}

runs=()
for run in 1 2 3 4 5 6; do runs+=("openbox_$run"); done

run_side_by_side run || exit 1
echo "close after Alt+Enter test passed: ${#runs[@]} runs of $rounds closes"
