# What the scripts that stop the display under the game share. Once the window is open, at the
# instructions or while the test game plays, the display stops answering (SIGSTOP on the X server
# or the compositor, as a desktop that hangs), and some seconds later the player ends the game
# from another terminal, by a TERM or a Ctrl+C: the game must be gone within 5 s of the signal,
# with status 0 and, as all it says, the line that it left its window to the window system.
# For a script that calls require_ctrl_c_at_default, sets `server` (what stops, as the messages
# name it) and defines `open_display` (what the game shows on, its display number $1 as
# run_side_by_side gives it; it sets `stopped`, the process to stop; false where it could not
# start) and `launch` (the game on it, until its window is open; false where none opened).

# shellcheck source=lib/side_by_side.bash
. "${BASH_SOURCE[0]%/*}/side_by_side.bash"

# Seconds from the signal by which the game must be gone: the game leaves a second and a half on,
# and a sanitized build's runs side by side on a busy machine have taken two seconds more to be
# scheduled and gone.
ends_within=5
game_leaves_saying="the display did not answer: the game ends, leaving its window to the window \
system"
# Ctrl+C reaches the game as it does from a player's shell.
ctrl_c_at_default=1

# One run: NAME, where the display stops (instructions, or test_game), the seconds it stays
# stopped before the signal, the signal (TERM, or INT as Ctrl+C sends it), and the run's place.
stopped_display_run() {
  local name=$1 where=$2 stopped_for=$3 signal=$4 number_at=$5
  local game="" weston="" xvfb="" window="" stopped="" what why=""
  local place=${where/instructions/at the instructions}
  what="${place/test_game/in the test game}, $server stopped, ${signal/INT/Ctrl+C}"
  if ! open_display "$number_at"; then
    if [ -n "$display_failure" ]; then
      say "no virtual display could be started: $display_failure"
    else
      say "the $server could not be started"
    fi
    return
  fi
  launch || { say "no game window opened${why:+: $why}"; return; }
  bring_game_to "$where" || return
  game_lives ||
    { game_gone && say "the game ended before its display stopped, $ended_how"; return; }
  kill -STOP "$stopped"
  sleep "$stopped_for"
  game_lives ||
    { game_gone && say "the game ended while its display stood stopped, $ended_how"; return; }
  signal_game "$signal"
  local gone status
  game_gone_within "$ends_within" "$(now)"
  if [ -z "$status" ]; then
    say "the game was still there $ends_within s after the signal"
  elif [ "$status" != 0 ]; then
    say "the game ended $ended_how"
  elif ! grep -qxF "$game_leaves_saying" "$work/game.log"; then
    say "the game did not say \"$game_leaves_saying\""
  elif [ "$(cat "$work/game.log")" != "$game_leaves_saying" ]; then
    say "the game said more than its line"
  else
    passed "gone $(in_seconds "$gone") s after the signal"
  fi
}

# Where, for how long, and which signal: at the instructions the display stops a moment before the
# signal; in the test game some seconds before it, long enough for a unit's take-up to meet the
# stopped display.
runs=(
  "instructions_TERM instructions 1 TERM"
  "instructions_ctrl_c instructions 1 INT"
  "test_game_TERM test_game 5 TERM"
  "test_game_ctrl_c test_game 5 INT"
)
