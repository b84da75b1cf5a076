#!/usr/bin/env bash
# The script that starts the game by itself outside launch_game, no_display.sh, run from a
# developer's desktop that has an X server at DISPLAY and no session bus, with the message bus's
# launcher (dbus-launch) installed: where a game may ask for the session bus, libdbus would have
# the launcher start one for the desktop's display, which opens the desktop's server, keeps a bus
# there for the script's life and holds each game's start meanwhile. No launcher and no bus may
# start below the script, and it must pass in its usual time.
#   bash no_desktop_bus.sh GAME SOURCE_FOLDER [HELPERS_FOLDER]
# The stand-in desktop takes the first free number from DISPLAY_NUMBER=N on (0 where it is unset),
# and the script's own servers the free ones after it.
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe src' "$@"
use_virtual_display Xvfb xdpyinfo dbus-launch

# no_display.sh passes in about ten seconds, some tens on a busy machine in the sanitized build;
# each game that waits on a launcher adds seconds to that.
passes_within=90

start_display 640x480 "$work/desktop" ||
  fail "the stand-in desktop's X server could not be started: $display_failure"
desktop=$DISPLAY

# Every launcher and bus below this script: the processes holding its mark that run as one.
mark=$(env | grep -m 1 "^STARTED_BY_SCRIPT_$$_")
buses_below() {
  local comm pid named found=()
  for comm in /proc/[0-9]*/comm; do
    { read -r named <"$comm"; } 2>/dev/null || continue
    case $named in
      dbus-launch | dbus-daemon) ;;
      *) continue ;;
    esac
    pid=${comm#/proc/}
    pid=${pid%/comm}
    grep -qzxF "$mark" "/proc/$pid/environ" 2>/dev/null &&
      found+=("$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
  done
  printf '%s\n' ${found[@]+"${found[@]}"}
}

# As from a terminal on the desktop: its DISPLAY, no session bus's address. The script's own
# cleanup ends what it started, a bus too, so the buses are looked for while it runs.
env -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$desktop" \
  bash "${0%"${0##*/}"}no_display.sh" "$exe" "$src" >"$work/out" 2>&1 &
inner=$!
started=$(now)
buses=""
while kill -0 "$inner" 2>/dev/null && [ $(($(now) - started)) -lt $((passes_within * 1000000)) ]
do
  [ -n "$buses" ] || buses=$(buses_below)
  sleep 0.2
done
if kill -0 "$inner" 2>/dev/null; then
  end_processes_below "$inner"
  status=timeout
else
  wait "$inner"
  status=$?
fi
failed=""
if [ -n "$buses" ]; then
  echo "FAILED: a session bus was started for the desktop at $desktop:" >&2
  sed 's/^/  /' <<<"$buses" >&2
  failed=1
fi
if [ "$status" = timeout ]; then
  echo "FAILED: no_display.sh from a desktop with no session bus was still running" \
    "$passes_within s after its start" >&2
  failed=1
elif [ "$status" != 0 ] && [ "$status" != 77 ]; then
  echo "FAILED: no_display.sh from a desktop with no session bus ended with status $status:" \
    "$(grep -m 1 '^FAILED' "$work/out")" >&2
  failed=1
fi
if [ -n "$failed" ]; then
  sed 's/^/  no_display.sh: /' "$work/out" >&2
  exit 1
fi
echo "no desktop bus test passed: no_display.sh started no bus for the desktop at $desktop"
