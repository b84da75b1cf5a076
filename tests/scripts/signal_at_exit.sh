#!/usr/bin/env bash
# The real game under a virtual display that answers, ended by a TERM, by Ctrl+C or by Break, at
# the instructions and while the test game plays, then given a TERM (a Ctrl+C after a Ctrl+C) in
# the process's last moment: its window is gone and the exit runs on, held there by a library's
# exit handler that takes ten seconds (a library of the tests' own, loaded into the game). The
# signal must end the game at once, with status 0 and without a word, never by the signal. And
# with its exit held two minutes after a Break in the test game, the wait for Break's end says
# that the picture went and the process ran on.
#   bash signal_at_exit.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# (the SOURCE_FOLDER only holds its place; the library stands in the HELPERS_FOLDER). The runs go
# side by side, each on a display of its own; DISPLAY_NUMBER=N gives them :N, :N+1 and so on
# instead of :0, :1 and so on.
set -uo pipefail
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe helpers' "$@"
slow_exit=$helpers/libslow_exit.so

use_virtual_display Xvfb xdotool xwininfo xdpyinfo import convert compare
require_ctrl_c_at_default
[ -f "$slow_exit" ] || fail "no slow exit library at $slow_exit"

# Seconds from the first end to the exit handler's start: the game takes the end at its next
# statement boundary, which a sanitized build on a busy machine reaches seconds on, and its window
# goes before the exit runs. Then seconds from the signal in the last moment to the game's end
# (the handler alone would hold it ten).
reaches_its_exit_within=30
ends_within=2

# The game opens in full screen.
picture_in_full_screen 1024 768

# One run: NAME, where the game ends (instructions, or test_game), how (TERM, INT as Ctrl+C
# sends it, or Break), and the run's place.
signal_at_exit_run() {
  local name=$1 where=$2 first=$3 number_at=$4
  local game="" weston="" xvfb="" window="" what last=TERM
  local place=${where/instructions/at the instructions}
  what="${place/test_game/in the test game}, ended by ${first/INT/Ctrl+C}"
  if [ "$first" = INT ]; then
    # Ctrl+C reaches the game as it does from a player's shell, and comes twice.
    local ctrl_c_at_default=1
    last=INT
  fi
  # The sanitized game's runtime wants to be the first library loaded: the slow one comes first.
  local game_env=("LD_PRELOAD=$slow_exit" "SLOW_EXIT_MARK=$work/exiting"
    "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
  game_brought_to "$where" "$number_at" || return
  game_lives ||
    { game_gone && say "the game ended before it was ended, $ended_how"; return; }
  local ended signalled gone status said tries=1
  ended=$(now)
  if [ "$first" = Break ]; then
    # Break ends a paused game too: a second try, half the wait on, where the first was taken
    # for a Pause.
    tries=2
    send_break || true
  else
    signal_game "$first"
  fi
  while [ ! -e "$work/exiting" ] && game_lives &&
    [ $(($(now) - ended)) -lt $((reaches_its_exit_within * 1000000)) ]; do
    if [ "$tries" = 2 ] && [ $(($(now) - ended)) -ge $((reaches_its_exit_within * 500000)) ]; then
      tries=1
      send_break 2>/dev/null || true
    fi
    sleep 0.05
  done
  if [ ! -e "$work/exiting" ]; then
    game_gone_within 0 "$ended"
    if [ -z "$status" ]; then
      say "the game had not come to its exit $reaches_its_exit_within s after it was ended"
    else
      say "the game ended $ended_how, and never ran its libraries' exit handlers"
    fi
    return
  fi
  signal_game "$last"
  signalled=$(now)
  game_gone_within "$ends_within" "$signalled"
  said=$(cat "$work/game.log")
  if [ -z "$status" ]; then
    say "the game was still there $ends_within s after a ${last/INT/Ctrl+C} in its exit"
  elif [ "$status" != 0 ]; then
    say "the game ended in its exit $ended_how"
  elif [ -n "$said" ]; then
    say "the game said something where it should say nothing"
  else
    passed "gone $(in_seconds "$gone") s after a ${last/INT/Ctrl+C} in its exit, saying nothing"
  fi
}

# A Break whose end is held after the window has gone (the exit held two minutes): the wait for
# Break's end must say that the picture went and the process ran on, not that the keys were lost
# or that the game took them and went on, and keep the stacks of its threads where gdb is there.
held_exit_run() {
  local name=$1 game="" xvfb="" window="" gone status
  local game_env=("LD_PRELOAD=$slow_exit" "SLOW_EXIT_MARK=$work/exiting" "SLOW_EXIT_SECONDS=120"
    "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
  local what="in the test game, ended by Break, its exit held"
  game_brought_to test_game "$2" || return
  if break_until_gone 30; then
    game_gone
    say "the game ended $ended_how, where its exit was held two minutes"
    return
  fi
  game_gone_within 0 "$(now)"
  [ -e "$work/exiting" ] || { say "the game never came to its exit: $break_why"; return; }
  case $break_why in
    "its picture went at the first Break"*"its end held after its window had gone"*) ;;
    *) say "the held end was judged otherwise: $break_why"; return ;;
  esac
  # Where a debugger could take them, the threads' stacks kept show the exit handler that holds.
  if [[ $break_why == *"stacks in held-end-stacks.txt"* ]] &&
    ! grep -q slow_exit "$work/held-end-stacks.txt"; then
    say "the stacks kept of the held end name no exit handler: $break_why"
    return
  fi
  passed
}

runs=()
for where in instructions test_game; do
  for first in TERM INT Break; do
    runs+=("${where}_${first/INT/ctrl_c} $where $first")
  done
done

runs+=("test_game_break_held")
held_exit_run_or_at_exit() {
  if [ "$1" = test_game_break_held ]; then held_exit_run "$1" "$2"; else signal_at_exit_run "$@"; fi
}
run_side_by_side held_exit_run_or_at_exit || exit 1
echo "signal at exit test passed: ${#runs[@]} runs"
