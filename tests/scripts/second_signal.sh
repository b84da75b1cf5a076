#!/usr/bin/env bash
# The real game under a virtual display that answers, given a second TERM, and in other runs a
# second Ctrl+C, a tenth of a second after the first, at the instructions and while the test game
# plays: the game must be gone within 3 s of the first signal, with status 0, and say nothing or
# only the line that the second signal ended it at once (never that the display did not answer).
# The second signal may find the game gone. The game that does not end is killed.
#   bash second_signal.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# Several runs of each go side by side, each on a display of its own, so that the second signal
# meets the game at different moments of its end; DISPLAY_NUMBER=N gives them :N, :N+1 and so on
# instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe' "$@"
use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare
require_ctrl_c_at_default

# Seconds from the first signal by which the game must be gone.
ends_within=3
second_signal_says="a second signal: the game ends at once, leaving its window to the window \
system"
unanswered_says="the display did not answer: the game ends, leaving its window to the window \
system"

# The game opens in full screen.
picture_in_full_screen 1024 768

# One run: NAME, where the signals come (instructions, or test_game), the signal (TERM, or INT as
# Ctrl+C sends it), and the run's place.
second_signal_run() {
  local name=$1 where=$2 signal=$3 number_at=$4
  local game="" weston="" xvfb="" window="" what
  local place=${where/instructions/at the instructions}
  what="${place/test_game/in the test game}, ${signal/INT/Ctrl+C} twice (${name##*_})"
  # Ctrl+C reaches the game as it does from a player's shell.
  [ "$signal" = INT ] && local ctrl_c_at_default=1
  game_brought_to "$where" "$number_at" || return
  game_lives ||
    { game_gone && say "the game ended before the first signal, $ended_how"; return; }
  local signalled gone status said
  signal_game "$signal"
  signalled=$(now)
  sleep 0.1
  signal_game "$signal"
  game_gone_within "$ends_within" "$signalled"
  said=$(cat "$work/game.log")
  if [ -z "$status" ]; then
    say "the game was still there $ends_within s after the first signal"
  elif [ "$status" != 0 ]; then
    say "the game ended $ended_how"
  elif grep -qxF "$unanswered_says" <<<"$said"; then
    say "the game said that its display did not answer, where it answered"
  elif [ -n "$said" ] && [ "$said" != "$second_signal_says" ]; then
    say "the game said more than nothing or \"$second_signal_says\""
  elif [ -n "$said" ]; then
    passed "gone $(in_seconds "$gone") s after the first signal, with the second's line"
  else
    passed "gone $(in_seconds "$gone") s after the first signal, saying nothing"
  fi
}

# Three runs of each place and signal.
runs=()
for where in instructions test_game; do
  for signal in TERM INT; do
    for run in 1 2 3; do
      runs+=("${where}_${signal/INT/ctrl_c}_$run $where $signal")
    done
  done
done

run_side_by_side second_signal_run || exit 1
echo "second signal test passed: ${#runs[@]} runs"
