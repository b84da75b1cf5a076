#!/usr/bin/env bash
# Every other script test, ended midway, all of them side by side: by a TERM to the script, as a
# parent ending it sends, by Ctrl+C, an INT to its process group as a terminal sends, and by a
# TERM or a hangup to its process group, as `kill %1` or a terminal that closes sends, at moments
# from its first tenth of a second on. Each time every script must be gone within 15 s of the
# signal, and 3 s later nothing it started may run, a server or a compositor in a session of its
# own included: a process is a script's where its environment holds the mark that this test
# gives that script alone. The scripts run as from a terminal on a developer's desktop, beside a
# stand-in of its own: an X server at DISPLAY and a compositor at XDG_RUNTIME_DIR's wayland-0,
# named by WAYLAND_DISPLAY; nothing a script starts may connect to either, whatever ended it.
#   bash scripts_ended_midway.sh EXECUTABLE SOURCE_DIR DESTROY_WINDOW
# Where env cannot start a script with Ctrl+C at its default, or the stand-in desktop lacks Xvfb
# or weston, the rest still runs and it ends with status 77 (skipped).
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"

work=$(mktemp -d)

mark=SCRIPT_ENDED_MIDWAY
# The processes whose environment holds the mark $1 (a script's, or this test's prefix of them
# all), into the array `marked`.
find_marked() {
  local file pid
  marked=()
  for file in $(grep -lzs "^$mark=$1" /proc/[0-9]*/environ); do
    pid=${file#/proc/}
    marked+=("${pid%/environ}")
  done
}
# Whatever a script left goes, and whatever this test started.
cleanup() {
  end_processes_below "$BASHPID"
  find_marked "$$-"
  [ "${#marked[@]}" = 0 ] || kill -KILL "${marked[@]}" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  hold_if_ending
  echo "FAILED: $*" >&2
  failed=1
}
ctrl_c=""
env --default-signal=INT true 2>/dev/null && ctrl_c=1
skipped=()

# The stand-in desktop. Its X server takes the first number from DISPLAY_NUMBER (0 where it is
# unset) that nothing holds, before the scripts start theirs, and notes each client that connects
# (with its pid) in desktop-x.log; its compositor, with no client of its own, notes each request
# in desktop-wayland.log, a client's first asking for the registry. Seconds each has to be ready.
desktop_ready_within=20
start_desktop_x() {
  local number=${DISPLAY_NUMBER:-0} pid
  for _ in $(seq 64); do
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
      grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; do
      number=$((number + 1))
    done
    rm -f "$work/desktop-x"
    Xvfb ":$number" -displayfd 3 -audit 2 -screen 0 640x480x24 -nolisten tcp -noreset \
      3>"$work/desktop-x" 2>"$work/desktop-x.log" &
    pid=$!
    for _ in $(seq $((desktop_ready_within * 10))); do
      [ -s "$work/desktop-x" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$work/desktop-x" ] && kill -0 "$pid" 2>/dev/null; then
      export DISPLAY=":$number"
      return 0
    fi
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    number=$((number + 1))
  done
  return 1
}
start_desktop_compositor() {
  export XDG_RUNTIME_DIR=$work/desktop-runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  WAYLAND_DEBUG=server weston --backend=headless-backend.so --shell=kiosk-shell.so \
    --socket=wayland-0 >"$work/desktop-wayland.log" 2>&1 &
  for _ in $(seq $((desktop_ready_within * 10))); do
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/wayland-0" ] || return 1
  export WAYLAND_DISPLAY=wayland-0
}
x_clients=0 wayland_clients=0
if ! command -v Xvfb >/dev/null; then
  skipped+=("the stand-in desktop's X server: Xvfb is not installed")
elif ! start_desktop_x; then
  fail "the stand-in desktop's X server could not be started: $(head -c 300 "$work/desktop-x.log")"
fi
if ! command -v weston >/dev/null; then
  skipped+=("the stand-in desktop's compositor: weston is not installed")
elif ! start_desktop_compositor; then
  fail "the stand-in desktop's compositor could not be started:" \
    "$(head -c 300 "$work/desktop-wayland.log")"
fi
# What connected to the stand-in desktop since the last look, after the case $1: each X client
# by its pid, and the compositor's clients by their requests for the registry.
desktop_untouched() {
  local lines line clients pid
  if [ -f "$work/desktop-x.log" ]; then
    mapfile -t lines < <(grep ' connected' "$work/desktop-x.log")
    if [ "${#lines[@]}" -gt "$x_clients" ]; then
      clients=""
      for line in "${lines[@]:$x_clients}"; do
        pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
        clients+=$(printf '\n  pid %s %s' "${pid:-?}" \
          "$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null || echo "(gone)")")
      done
      fail "$1: clients connected to the desktop's X server at $DISPLAY:$clients"
      x_clients=${#lines[@]}
    fi
  fi
  if [ -f "$work/desktop-wayland.log" ]; then
    clients=$(grep -c 'wl_display@1\.get_registry' "$work/desktop-wayland.log")
    if [ "$clients" -gt "$wayland_clients" ]; then
      fail "$1: clients connected to the desktop's compositor at $XDG_RUNTIME_DIR/wayland-0" \
        "($((clients - wayland_clients)) asked for its registry)"
      wayland_clients=$clients
    fi
  fi
}

scripts=()
for script in "$(dirname "$(readlink -f "$0")")"/*.sh; do
  [ "$script" = "$(readlink -f "$0")" ] || scripts+=("$script")
done

# Seconds from the signal to the script's end, and from there to the end of what it started.
gone_within=15
left_within=3

# The signal $1 as a case says it: TERM to the script, INT (Ctrl+C) to its group, or "group TERM"
# or "group HUP".
signal_said() {
  case $1 in
    TERM) echo "a TERM" ;;
    INT) echo "a Ctrl+C" ;;
    "group TERM") echo "a TERM to its group" ;;
    "group HUP") echo "a hangup to its group" ;;
  esac
}

# Every script started side by side in a session of its own (its process group with it), each
# with its mark and its temporary folders in this test's; then the signal $2 (as signal_said
# takes it) $1 seconds on.
case_number=0
ended_at_a_moment() {
  local moment=$1 signal=$2 i signalled pid took said
  local pids=() tokens=()
  said=$(signal_said "$signal")
  shift 2
  case_number=$((case_number + 1))
  for i in "${!scripts[@]}"; do
    tokens[i]="$$-$case_number-$i"
    mkdir -p "$work/tmp-${tokens[i]}"
    env ${ctrl_c:+--default-signal=INT} "$mark=${tokens[i]}" TMPDIR="$work/tmp-${tokens[i]}" \
      setsid bash "${scripts[i]}" "$@" >"$work/out-${tokens[i]}" 2>&1 &
    pids[i]=$!
  done
  sleep "$moment"
  for i in "${!scripts[@]}"; do
    case $signal in
      TERM) kill -TERM "${pids[i]}" 2>/dev/null ;;
      INT) kill -INT -- "-${pids[i]}" 2>/dev/null ;;
      *) kill -"${signal#group }" -- "-${pids[i]}" 2>/dev/null ;;
    esac
  done
  signalled=$(now)
  for i in "${!scripts[@]}"; do
    pid=${pids[i]}
    while kill -0 "$pid" 2>/dev/null && [ $(($(now) - signalled)) -lt $((gone_within * 1000000)) ]
    do
      sleep 0.1
    done
    local what="${scripts[i]##*/}, $said $moment s after its start"
    if kill -0 "$pid" 2>/dev/null; then
      fail "$what: the script was still there $gone_within s after the signal"
      kill -KILL -- "-$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
  done
  took=$(($(now) - signalled))
  for i in "${!scripts[@]}"; do
    local what="${scripts[i]##*/}, $said $moment s after its start"
    for _ in $(seq $((left_within * 10))); do
      find_marked "${tokens[i]}\$"
      [ "${#marked[@]}" = 0 ] && break
      sleep 0.1
    done
    [ "${#marked[@]}" = 0 ] && continue
    fail "$what: $left_within s after the script's end it left running:" \
      "$(for pid in "${marked[@]}"; do
        printf '\n  %s %s' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
      done)"
    kill -KILL "${marked[@]}" 2>/dev/null
  done
  desktop_untouched "$said $moment s after the start"
  rm -rf "$work"/tmp-* "$work"/out-*
  printf '%s %s s after the start: every script gone %d.%d s after it\n' \
    "$said" "$moment" $((took / 1000000)) $((took / 100000 % 10))
}

# The moment after the start and the signal to the script, a TERM or Ctrl+C; a TERM and a hangup
# to the group follow at each moment too.
for case in 0.05:TERM 0.1:INT 0.4:TERM 1.5:INT 4:TERM; do
  moment=${case%:*} signal=${case#*:}
  if [ "$signal" = INT ] && [ -z "$ctrl_c" ]; then
    echo "skipped: Ctrl+C $moment s on: env cannot start a script with Ctrl+C at its default"
  else
    ended_at_a_moment "$moment" "$signal" "$@"
  fi
  ended_at_a_moment "$moment" "group TERM" "$@"
  ended_at_a_moment "$moment" "group HUP" "$@"
done
# Ctrl+C ends a run's server at once, while the run's shell, which ignores it, goes on: more
# moments for it, about where the runs start their games.
if [ -n "$ctrl_c" ]; then
  for moment in 0.7 1.1 2.5; do
    ended_at_a_moment "$moment" INT "$@"
  done
fi

[ "$failed" = 0 ] || exit 1
if [ -z "$ctrl_c" ] || [ "${#skipped[@]}" -gt 0 ]; then
  for part in "${skipped[@]}"; do echo "skipped: $part"; done
  echo "ended midway test: what could run passed; the rest was skipped"
  exit 77
fi
echo "ended midway test passed: ${#scripts[@]} scripts ended by four signals at five moments," \
  "and by Ctrl+C at three more"
