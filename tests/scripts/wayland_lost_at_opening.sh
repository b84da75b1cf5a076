#!/usr/bin/env bash
# The compositor lost while the game's window opens on SDL's own Wayland driver: killed, or
# ended by a TERM, at moments spread over the first quarter second after the launch, which take
# in the window's making in every build. Each time the game ends within seconds with status 1 and
# its line, never by a signal, never by waiting for the compositor for good.
#   bash wayland_lost_at_opening.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
set -uo pipefail
# shellcheck source=lib/compositor.bash
. "${0%"${0##*/}"}lib/compositor.bash"
start_script 'exe' "$@"
use_compositor Xvfb weston xdotool xdpyinfo

screen_w=1280 screen_h=720
start_compositor_display "${screen_w}x$screen_h" ||
  fail "no virtual display could be started: $display_failure"

# A sanitized build on a busy machine takes seconds to end.
deadline=10
# Milliseconds after the launch, and how the compositor ends.
for moment in 40:KILL 70:TERM 100:KILL 130:TERM 170:KILL 210:TERM 250:KILL; do
  ms=${moment%:*} signal=${moment#*:}
  case="the compositor ended by $signal $ms ms after the launch"
  start_compositor || fail "the compositor did not start"
  launch_on_compositor
  sleep "$(printf '0.%03d' "$ms")"
  kill -s "$signal" "$weston"
  # Bash's own word on a process ended by a signal is not the test's.
  for _ in $(seq $((deadline * 10))); do game_lives || break; sleep 0.1; done 2>/dev/null
  if game_lives; then
    signal_game KILL
    fail "$case: the game was still there $deadline s later"
  fi
  game_gone
  end_process "$weston"
  weston=""
  [ "$ended_status" = 1 ] || fail "$case: the game ended $ended_how"
  grep -qE '^(cannot start the display:|the display was lost)' "$work/game.log" || fail \
    "$case: the game said neither \"cannot start the display:...\" nor \"the display was lost...\""
done
echo "wayland lost-at-opening test passed"
