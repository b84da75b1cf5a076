# What the scripts that play the real game under a virtual display share: the display and the
# game started and ended, the window's picture and points on it, and the keys, answers and clicks
# that bring a new game to a human unit's orders. A script calls use_virtual_display once it has
# started (start_script: it sets `exe` and `work`); safe under `set -e`.

# shellcheck source=lib/processes.bash
. "${BASH_SOURCE[0]%/*}/processes.bash"
# What the X server says of a key it holds (see send_break), wherever the script goes.
key_held=$(cd "${BASH_SOURCE[0]%/*}" && pwd)/key_held.py
# What taps keys at the server (see key), so too.
tap_keys=$(cd "${BASH_SOURCE[0]%/*}" && pwd)/tap_keys.py

# The game's settings, and the tools $@, without which the script has nothing to run (see
# require_tools). The game under test: no sound device, and the leak checks left to the unit
# tests (in the sanitized build the display's libraries, the message bus and the GL driver, leave
# allocations behind at exit that are not the game's). The sanitized game keeps 32 MB of the
# memory it frees in quarantine, in place of the sanitizer's 256: it frees some 150 MB as it
# starts (the display's libraries and the GL driver) and a megabyte or so a second as it plays,
# so the larger quarantine grew to 200 MB of a game's 500, where the scripts play twenty games
# and more at once (see side_by_side.bash). A block it frees still stays there, where a use
# after its free is caught, for some twenty seconds of play; the unit tests keep the whole
# quarantine. The virtual display's GL keeps its shader cache on a thread of the lowest
# priority, which a loaded machine leaves unscheduled for seconds: a process that has ended at
# once gives its status only when that thread too has gone. Neither the game nor a compositor
# needs a cache of shaders. A server that the script stops starts in a session of its own (see
# start_display), which needs a shell without job control.
use_virtual_display() {
  export SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:quarantine_size_mb=32"
  export MESA_SHADER_CACHE_DISABLE=true
  set +m
  # An empty folder of the script's own, the XDG_RUNTIME_DIR of each game on X: where SDL finds
  # its X display gone it goes on to Wayland, and a developer's desktop has its compositor at
  # XDG_RUNTIME_DIR's wayland-0.
  game_runtime=$work/game-runtime
  mkdir -m 0700 "$game_runtime"
  # Nothing the script starts reaches the desktop's session bus (SDL would hold off the desktop's
  # screensaver through it), nor, where none runs, has the message bus library start one for the
  # DISPLAY it was given: the desktop's, where a script keeps it, whose server that launcher
  # would open, keeping a bus there for the script's life and each game's start waiting on it.
  # The address names no bus.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$game_runtime/no-session-bus"
  # A home of the script's own, its folders for settings, caches and data in it, for all it
  # starts: a window manager keeps its log and sessions in its cache folder, and a program's
  # first run makes its settings, where the user's own home is none of the script's.
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share \
    XDG_STATE_HOME=$HOME/.local/state
  mkdir -m 0700 "$HOME"
  # Python asks the X server which keys it holds down, for Break's Ctrl (send_break).
  require_tools python3 "$@"
}

# Without these tools there is nothing to run: CTest reports status 77 as skipped.
require_tools() {
  local tool
  for tool in "$@"; do
    type -P "$tool" >/dev/null && continue
    echo "skipped: $tool is not installed"
    exit 77
  done
}

# A script that gives the game Ctrl+C needs env's way to start it with Ctrl+C at its default
# (launch_game's `ctrl_c_at_default`): without it no Ctrl+C could reach the game.
require_ctrl_c_at_default() {
  env --default-signal=INT true 2>/dev/null && return 0
  echo "skipped: env cannot start the game with Ctrl+C at its default"
  exit 77
}

# The X pointer's and the keyboard's steps, each noted in the run's steps.log with its time (see
# note_step); what only reads goes unnoted.
xdotool() {
  case ${1:-} in
    key | keydown | keyup | type | click | mousedown | mouseup | mousemove | mousemove_relative | \
      windowfocus | windowactivate | windowmove | windowsize) note_step "xdotool $*" ;;
  esac
  command xdotool "$@"
}

# The words of a failure, $*, into `said`, with how the game ended where it has: a look that
# found nothing because the game had gone would otherwise give a reason of its own.
failure_said() {
  said=$*
  [ -n "${game:-}" ] && ! game_lives || return 0
  game_gone
  said+=" (the game had ended $ended_how)"
}
# Says what failed (failure_said), with the game's messages and where the script's folder is kept
# (see keep_work_folder), and ends the script (its exit list cleans up); in a run of several side
# by side (side_by_side.bash), ends the run, its verdict said. A script that goes on past a
# failure defines its own.
fail() {
  local said kept_at
  failure_said "$@"
  kept_place "$work"
  echo "FAILED: $said${kept_at:+ (kept in $kept_at)}" >&2
  if [ -n "${runs_folder:-}" ] && [ -n "${name:-}" ] && declare -F say >/dev/null; then
    say "$said"
  fi
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# Seconds the game has to end after a TERM whose status the script judges: it takes the TERM as a
# close, at its next statement boundary, which a sanitized build on a busy machine may reach late.
game_ends_within=10

# The server's options beside its screen; a script may add its own (an authority file). An X
# server resets when its last client leaves, and refuses the clients that connect meanwhile: the
# readiness probe below is such a client, and the game could come during that reset.
display_options=(-br -nolisten tcp -noreset)

# A server that the script stops (SIGSTOP, as a desktop that hangs) starts in a session of its
# own where `own_session` is set: `${own_session:+setsid}` before its command. When the shell that
# started the script in the background exits while the server stands stopped in the script's
# process group, the kernel sends that group a hangup and a continue: an X server resets, a
# compositor ends, and the game on it loses its display. The scripts run without job control
# (use_virtual_display), so setsid, never the leader of a group, becomes the server itself without
# a fork, and $! stays the server's pid.

# How many numbers a start tries, each the one after the last: the scripts of the two builds
# that the test command runs side by side may start from the same DISPLAY_NUMBER, some dozens of
# servers at once.
display_tries=64
# Seconds a server has to answer once started.
display_ready_within=30
# Why the last start failed, in one line; empty where it did not.
display_failure=""

# The first number from $1 on that nothing of this machine holds: no server's socket in the
# abstract namespace or in /tmp/.X11-unix, no lock file.
free_display_number() {
  local number=$1
  while x_socket_at "$number" || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  echo "$number"
}
# Whether a server's socket stands at the display number $1, in /tmp/.X11-unix or in the abstract
# namespace.
x_socket_at() {
  [ -e "/tmp/.X11-unix/X$1" ] || grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# What a server said as it ended, from its messages in the file $1, in one line: from its fatal
# error on where it gave one, else its first line.
server_words() {
  local words
  words=$(sed -n '/Fatal server error/,$p' "$1" 2>/dev/null)
  [ -n "$words" ] || words=$(head -n 1 "$1" 2>/dev/null)
  words=$(tr '\n' ' ' <<<"$words" | sed 's/(EE)//g; s/  */ /g; s/^ //; s/ $//')
  echo "${words:-nothing}"
}

# Whether a server other than the script's own (`xvfb`) listens at the display number $1, in the
# abstract namespace or in /tmp/.X11-unix. Only one server can hold a number's abstract name, but
# one that listens only in the folder leaves it free: the script's server then starts beside it,
# taking the folder's socket from under it; and where the script's server is the one listening
# only in the folder, clients reach another that holds the abstract name ahead of it.
others_listen_at() {
  local ours inode fd
  ours=$(for fd in /proc/"$xvfb"/fd/*; do readlink "$fd"; done 2>/dev/null)
  for inode in $(awk -v name="/tmp/.X11-unix/X$1" \
    '$4 == "00010000" && ($8 == name || $8 == "@" name) {print $7}' /proc/net/unix 2>/dev/null); do
    grep -qxF "socket:[$inode]" <<<"$ours" || return 0
  done
  return 1
}

# A display of the screen size $1, its number written to the file $2 (default $work/display)
# once it is ready, on a server of the script's own: one it started, that answers there, holds
# that number's lock file, and is the only one listening at that number. The number is the first
# free one (free_display_number) from DISPLAY_NUMBER (0 where it is unset) plus $3 (default 0),
# never one the server picks: a server picks the first number whose name in the abstract
# namespace is free, so beside a server listening only in /tmp/.X11-unix it would take that
# socket from under its server, and remove it as it ends. The server takes its number's lock
# file before it makes a socket there, so a socket beside the lock file that holds its pid is its
# own. Where the server cannot have the number (another took it meanwhile) or is not alone there,
# the start goes on to the next free one, up to display_tries tries; a lock file left by a server
# that has gone only moves it on. Sets `xvfb` and DISPLAY; false where no display came up, with
# why in `display_failure`, the server's own words with it where it ended.
start_display() {
  local size=$1 file=${2:-$work/display} number first="" ended answered fields name
  local clock deadline held
  xvfb="" display_failure=""
  number=$((${DISPLAY_NUMBER:-0} + ${3:-0}))
  for _ in $(seq "$display_tries"); do
    number=$(free_display_number "$number")
    rm -f "$file"
    # The server's pid, start time and number are noted for the script's end by the process that
    # becomes the server, before it runs: a TERM or a hangup to the script's group that meets
    # the server between making its lock file and setting its handlers ends it there, its files
    # left, and gone before the end could see it.
    (
      note_x_server "$number"
      exec ${own_session:+setsid} Xvfb ":$number" -screen 0 "${size}x24" "${display_options[@]}"
    ) 2>"$file.log" &
    xvfb=$!
    # Ready once its lock file holds its pid and it answers: a server that has stopped would hold
    # the probe for good.
    answered=""
    now_into clock
    deadline=$((clock + display_ready_within * 1000000))
    while kill -0 "$xvfb" 2>/dev/null && [ "$clock" -lt "$deadline" ]; do
      held=""
      { read -r held <"/tmp/.X$number-lock"; } 2>/dev/null
      if [ "$held" = "$xvfb" ] && DISPLAY=":$number" timeout 2 xdpyinfo >/dev/null 2>&1; then
        answered=1
        break
      fi
      sleep 0.1
      now_into clock
    done
    if ! kill -0 "$xvfb" 2>/dev/null; then
      ended=0
      wait "$xvfb" || ended=$?
      xvfb=""
      display_failure="Xvfb at :$number ended (status $ended) before it answered, saying: \
$(server_words "$file.log")"
    elif [ -z "$answered" ]; then
      end_process "$xvfb"
      xvfb=""
      display_failure="Xvfb at :$number did not answer within $display_ready_within s"
      return 1
    elif others_listen_at "$number"; then
      end_process "$xvfb"
      xvfb=""
      display_failure="another server listens at :$number beside the script's own"
    else
      echo "$number" >"$file"
      export DISPLAY=":$number"
      display_failure=""
      return 0
    fi
    first=${first:-$number}
    number=$((number + 1))
  done
  display_failure="tried :$first to :$((number - 1)); the last: $display_failure"
  return 1
}

# Starts the window manager (openbox) on the display, its messages into $work/openbox.log, and
# waits until it manages windows, a minute at most. Openbox names itself on the root window as it
# takes the screen, well before it has started: a window mapped meanwhile (a game started then)
# is never mapped, its request to the window manager dropped, and stands unmapped for good,
# showing nothing. Openbox runs its startup command once it manages windows. Sets
# `window_manager`; false, with why in `why`, where it ended or did not get there.
window_manager_within=60
start_window_manager() {
  local ready=$work/openbox.ready clock deadline command
  rm -f "$ready"
  # Openbox reads the command's words as a shell would.
  printf -v command 'touch %q' "$ready"
  openbox --startup "$command" >"$work/openbox.log" 2>&1 &
  window_manager=$!
  now_into clock
  deadline=$((clock + window_manager_within * 1000000))
  until [ -e "$ready" ]; do
    if ! still_runs "$window_manager"; then
      why="openbox ended as it started, saying: $(tail -n 4 "$work/openbox.log" | tr '\n' ' ')"
      return 1
    fi
    now_into clock
    if [ "$clock" -ge "$deadline" ]; then
      why="openbox did not finish starting within $window_manager_within s"
      return 1
    fi
    sleep 0.1
  done
}

# Starts the game in the background, its messages going to the file $1 (default
# $work/game.log). Sets `game`. A background job of a script has Ctrl+C (SIGINT) ignored, and
# the game keeps it so; with `ctrl_c_at_default` set, the game takes it as from a player's shell.
# The array `game_env`, where set, holds settings (NAME=VALUE) for the game alone.
# The game reaches the script's own display and no other: SDL's X driver on the script's server
# (`xvfb`, at DISPLAY), with no WAYLAND_DISPLAY and the empty game_runtime; with `game_driver`
# set to wayland, SDL's Wayland driver on the run's compositor (`weston`, at `socket` in
# XDG_RUNTIME_DIR; the process's name is `compositor_name` where set, weston otherwise). A run whose
# display or compositor has gone starts no game: it fails, saying so (where the script's `fail`
# goes on, false, `game` empty). Ctrl+C ends a run's server at once, while the run's shell, which
# ignores it as a background job does, goes on.
launch_game() {
  local display settings
  game=""
  if [ "${game_driver:-x11}" = wayland ]; then
    display=(-u WAYLAND_SOCKET SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY="$socket"
      XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR")
    if ! still_runs "${weston:-}" "" "${compositor_name:-weston}"; then
      fail "the run's compositor had gone before the game could start, its last lines:" \
        "$(tail -q -n 2 "$work/weston.log" "$work/compositor.log" 2>/dev/null | tr '\n' ' ')"
      return 1
    fi
  else
    display=(-u WAYLAND_DISPLAY -u WAYLAND_SOCKET SDL_VIDEODRIVER=x11 DISPLAY="$DISPLAY"
      XDG_RUNTIME_DIR="$game_runtime")
  fi
  still_runs "${xvfb:-}" "" Xvfb ||
    { fail "the run's display had gone before the game could start"; return 1; }
  settings=(${ctrl_c_at_default:+--default-signal=INT} "${display[@]}"
    ${game_env[@]+"${game_env[@]}"})
  start_game "${1:-$work/game.log}" env "${settings[@]}" "$exe" ||
    { fail "the game's start was never noted"; return 1; }
}

# Starts the command $2... (the game, run by env with its settings) in the game's folder, in the
# background, its messages into the file $1, and sets `game`, its pid, and `game_start`, its start:
# on a busy machine a pid comes round again within seconds, where the machine allows 32768 of
# them, and a bare pid would take another's process for the game, or signal it. The game runs
# below a waiter, a subshell of this shell that only waits for it and writes its exit status into
# the run's folder (`game_record`.status), for game_gone: bash forgets a child's status once
# another child of its takes the pid, which one soon does while a run looks at its pictures, and
# a game's end is often read seconds after it came. The waiter forks nothing more, so that its
# own wait keeps the status, and ignores a hangup or a TERM to the script's group, which the game
# takes as it would; the exit list's end KILLs it. Its own standard error goes nowhere: bash
# would write its word on a game ended by a signal ("Killed") among the game's messages. Each file
# is read only once its line has ended: a line half written is not yet there. False, `game`
# empty, where no start was noted within 30 s.
start_game() {
  local log=$1 clock deadline fields name
  shift
  game_launches=$((${game_launches:-0} + 1))
  game_record=$work/game.$game_launches
  game="" game_start=""
  rm -f "$game_record" "$game_record.status"
  (
    cd "$(dirname "${exe:-.}")" || exit 1
    exec 3>&2 2>/dev/null
    "$@" 2>&3 3>&- &
    trap '' HUP TERM
    stat_of "$!" || true
    echo "$! ${fields[19]:-gone}" >"$game_record"
    exec 3>&-
    status=0
    wait "$!" || status=$?
    echo "$status" >"$game_record.status"
    exit "$status"
  ) >"$log" 2>&1 &
  game_waiter=$! game_waiter_start=gone
  # Its end is the exit list's KILL, which bash would tell of ("Killed") on the script's own
  # standard error: it is no job of the script's.
  disown "$game_waiter" 2>/dev/null || true
  stat_of "$game_waiter" && game_waiter_start=${fields[19]}
  now_into clock
  deadline=$((clock + 30000000))
  until { read -r game game_start <"$game_record"; } 2>/dev/null; do
    now_into clock
    if [ "$clock" -ge "$deadline" ]; then
      game=""
      return 1
    fi
    nap 0.01
  done
}
# Whether the game still runs.
game_lives() { still_runs "${game:-}" "${game_start:-}"; }
# Sends the signal $1 to the game where it still runs; false where it has gone.
signal_game() { game_lives && kill -s "$1" "$game" 2>/dev/null; }

# How the game (`game`, which empties) ended, in words for a failure's line, into `ended_how`: its
# exit status, or the signal that ended it, and the last lines of its messages ($work/game.log,
# standard error among them), so that a game found gone says why. Its status is its waiter's word
# (see start_game), which may come a moment after the game has gone: it is awaited while the
# waiter lives, 10 s at most; where none came (the waiter was KILLed), not known.
# `game_ended_with STATUS` says the same of a game whose status is known already, 137 as a KILL's.
# Both set `ended_status` too, the status, empty where not known.
game_gone() {
  local status="" clock deadline
  if game_lives; then
    game=""
    ended_how="(it is still running)" ended_status=""
    return 0
  fi
  game=""
  now_into clock
  deadline=$((clock + 10000000))
  while [ -n "${game_record:-}" ]; do
    { read -r status <"$game_record.status"; } 2>/dev/null && break
    status=""
    # What a waiter that has gone wrote stands.
    if ! still_runs "${game_waiter:-}" "${game_waiter_start:-}" ||
      [ "$clock" -ge "$deadline" ]; then
      { read -r status <"$game_record.status"; } 2>/dev/null || status=""
      break
    fi
    nap 0.01
    now_into clock
  done
  game_ended_with "$status"
}
# Ends the game as end_processes does (a TERM, and a KILL processes_end_within seconds on) and
# reads its end as game_gone does: its status into the variable named $1 where given (137 where the
# KILL ended it, empty where not known).
end_game() {
  ! game_lives || end_processes "$game:$game_start"
  game_gone
  [ -z "${1:-}" ] || printf -v "$1" '%s' "$ended_status"
}
game_ended_with() {
  local log=$work/game.log lines line said=""
  ended_status=$1
  case $1 in
    "") ended_how="its status unknown (its waiter ended before it could write it)" ;;
    *) if [ "$1" -gt 128 ] 2>/dev/null; then
        ended_how="by signal $(($1 - 128)) ($(kill -l "$(($1 - 128))" 2>/dev/null || echo unnamed))"
      else
        ended_how="with status $1"
      fi ;;
  esac
  if [ ! -f "$log" ]; then
    ended_how+=", its log $log missing"
    return 0
  fi
  mapfile -t lines < <(tail -n 4 -- "$log" 2>/dev/null)
  # A line of the sanitizers' may be long: its start says what it is.
  for line in ${lines[@]+"${lines[@]}"}; do said+=" \"${line:0:300}\""; done
  if [ -n "$said" ]; then ended_how+=", its last lines:$said"; else ended_how+=", saying nothing"; fi
}

# Fails, as $1 names the moment, where the game has ended, saying how (see game_gone); each wait
# for the game looks so each time round. A game ended by a signal while the shell ran a command
# stands a zombie until the shell takes its status, which `kill -0` takes for a running one.
game_runs() {
  game_lives && return 0
  game_gone
  fail "${1:+$1: }the game ended $ended_how"
}

# Runs the game, given env's arguments $2... before it, its messages into $work/game.log, and
# waits for its end, $1 seconds at most (game_ends_by).
game_within() {
  local seconds=$1
  shift
  start_game "$work/game.log" env "$@" "$exe" || fail "the game's start was never noted"
  game_ends_by "$seconds"
}
# Whether the game still runs $1 microseconds on: it looks every twentieth of a second, so that
# it returns as soon as the game has gone, and a signal to the script ends the wait at once.
runs_on_for() {
  local clock deadline
  now_into clock
  deadline=$((clock + $1))
  while game_lives && [ "$clock" -lt "$deadline" ]; do
    nap 0.05
    now_into clock
  done
  game_lives
}

# Waits for the game's end, $1 seconds at most: the game still there then takes a TERM, and a
# KILL processes_end_within seconds on. Sets `status`, the game's exit status, and `timed_out`
# where the bound ended it: a game that a KILL from elsewhere ends is never taken for one still
# running. Waited for in steps, so that a signal to the script ends it at once.
game_ends_by() {
  timed_out=""
  if runs_on_for $(($1 * 1000000)); then
    timed_out=1
  fi
  end_game status
}

# Finds the game's window within a minute (a machine busy building starts the game slowly): the
# window captioned Untitled whose picture holds more than one colour. The game may make and drop
# a window while it chooses how to draw (the first one never shows a picture), so a window found
# by its caption alone can be gone the next moment, and a picture taken of it as it goes can wait
# for it forever, holding the whole display: such a picture is given up after ten seconds. Sets
# `window`; false, with why in `why`, when the game ended first (how, as game_gone says) or no such
# window came (the windows there on standard error).
find_window() {
  local id colours
  window=""
  for _ in $(seq 300); do
    for id in $(xdotool search --name '^Untitled$' 2>/dev/null || true); do
      colours=$(timeout 10 import -window "$id" png:- 2>/dev/null |
        convert - -format '%k' info: 2>/dev/null)
      if [ "${colours:-0}" -gt 1 ] 2>/dev/null; then
        window=$id
        return 0
      fi
    done
    if ! game_lives; then
      game_gone
      why="the game ended before its window appeared, $ended_how"
      return 1
    fi
    sleep 0.2
  done
  why="no window captioned Untitled showed a picture on $DISPLAY within a minute"
  # One that stands unmapped was never shown (a window manager dropped its request).
  for id in $(xdotool search --name '^Untitled$' 2>/dev/null || true); do
    why+=", window $id $(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*Map State: //p')"
  done
  echo "$why; there:" >&2
  xwininfo -root -tree 2>&1 | head -20 >&2
  return 1
}

# The picture's place and size on the X screen, in an area $1 by $2 at ($3, $4): as large as it
# goes, centred between bands (letterboxed). Fails the run where the area is no size or place.
letterbox() {
  [[ $1 =~ ^[1-9][0-9]*$ && $2 =~ ^[1-9][0-9]*$ && $3 =~ ^-?[0-9]+$ && $4 =~ ^-?[0-9]+$ ]] ||
    fail "no picture can stand in an area of \"$1\" by \"$2\" at (\"$3\", \"$4\")"
  if [ $(($1 * 480)) -gt $(($2 * 640)) ]; then
    pic_h=$2 pic_w=$(($2 * 640 / 480))
  else
    pic_w=$1 pic_h=$(($1 * 480 / 640))
  fi
  pic_x=$(($3 + ($1 - pic_w) / 2)) pic_y=$(($4 + ($2 - pic_h) / 2))
}
# The window's place and size, and the picture's in it. Fails the run where the window is gone,
# saying how the game ended where it has.
window_geometry() {
  local said=""
  win_x="" win_y="" win_w="" win_h=""
  said=$(xwininfo -id "$window" 2>&1) &&
    read -r win_x win_y win_w win_h < <(awk '
      /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2}
      /Height:/ {h=$2} END {print x, y, w, h}' <<<"$said")
  if [ -z "$win_h" ]; then
    game_runs "the game's window ${window:-(none)}"
    fail "the game's window ${window:-(none)} is gone, the game still running:" \
      "$(tail -n 1 <<<"$said")"
  fi
  letterbox "$win_w" "$win_h" "$win_x" "$win_y"
}
# The picture's place and size in full screen, on a screen $1 by $2.
picture_in_full_screen() { letterbox "$1" "$2" 0 0; }
# The middle of the page pixel (x, y) on the X screen, as window_geometry last found the picture.
screen_point() { echo $((pic_x + (2 * $1 + 1) * pic_w / 1280)) $((pic_y + (2 * $2 + 1) * pic_h / 960)); }
# The pointer onto the page pixel (x, y), in full screen or in a window.
point_at() {
  window_geometry
  xdotool mousemove $(screen_point "$1" "$2")
}

# Keys to the game's window; where `window` is empty (the game is inside a compositor), to the
# window under the pointer, each key tapped: its press and release reach the server in one write
# (tap_keys.py). xdotool waits on the server between them, and on a busy machine that wait can
# stretch past the game's first repeat, half a second, so that a compositor stamping each event
# as it takes it hands on a held key (a colour typed as 13 came in as 1 held, and more; a Return
# held completed the hand-out before any city was given). Sent to a window, the events carry no
# moment of their own.
key() {
  if [ -n "${window:-}" ]; then
    xdotool key --delay 0 --window "$window" "$@"
  else
    note_step "tap_keys key $*"
    python3 "$tap_keys" key "$@"
  fi
  sleep 0.4
}
answer() {
  if [ -n "${window:-}" ]; then
    xdotool type --delay 0 --window "$window" -- "$1"
  else
    note_step "tap_keys type $1"
    python3 "$tap_keys" type "$1"
  fi
  key Return
}

# From the instructions: the world map, all its cities, and the test game.
start_test_game() {
  key Escape
  key Return
  key Return
  answer 0
}

# From the instructions to the hand-out of a -5 deal.
to_the_hand_out() {
  key Escape
  key Return
  key Return
  answer -5
  key Return
  answer Blue
  answer 9
  answer 0
}

# The screen's picture, into $work/$1.png.
screen() { import -window root "$work/$1.png" 2>/dev/null; }
# The page in the screen's picture $1.png, into $2.png, where the picture stands as
# window_geometry or picture_in_full_screen last found it.
page_of() {
  convert "$work/$1.png" -crop "${pic_w}x${pic_h}+${pic_x}+${pic_y}" +repage -sample '640x480!' \
    "$work/$2.png"
}
# The page that the screen shows now, in $1.png.
page_now() {
  screen "$1-screen" && page_of "$1-screen" "$1"
}

# Until the band under the map (the page's rows from 350 down: the instructions' text, the
# prompts, the panel) shows the colour $1 and not the colour $2, for $3 seconds (default twenty);
# false at once where the game has ended. False, with why in `band_why`.
band_shows() {
  local colours map_foot=$((pic_y + 350 * pic_h / 480))
  local band="${pic_w}x$((pic_y + pic_h - map_foot))+$pic_x+$map_foot"
  band_why="not within ${3:-20} s"
  for _ in $(seq $((${3:-20} * 5))); do
    game_lives || { game_gone && band_why="the game ended, $ended_how" && return 1; }
    colours=$(screen band && convert "$work/band.png" -crop "$band" -format %c histogram:info: \
      2>/dev/null)
    grep -qi "$1" <<<"$colours" && ! grep -qi "${2:-none}" <<<"$colours" && return 0
    sleep 0.1
  done
  return 1
}

# The world map's sea, which covers more than two thirds of the map at the page's top; the
# instructions show none of it.
sea='#0404C3' map_rows=640x350+0+0
shows_map() {
  [ "$(convert "$work/$1.png[$map_rows]" -fill black +opaque "$sea" -fill white -opaque "$sea" \
    -format '%[fx:mean > 0.5]' info: 2>/dev/null)" = 1 ]
}
# The test game plays: the screen shows the map, and something on it moves (the new-game dialog
# shows the same map standing still); twenty seconds. False, with the reason in `why`, where it
# was not seen playing.
test_game_plays() {
  local map="" n
  for _ in $(seq 40); do
    sleep 0.5
    if ! game_lives; then
      game_gone
      why="the game ended $ended_how"
      return 1
    fi
    if ! page_now now || ! shows_map now; then continue; fi
    if [ -n "$map" ]; then
      n=$(compare -metric AE "$work/map.png[$map_rows]" "$work/now.png[$map_rows]" null: 2>&1 |
        cut -d. -f1)
      [ "${n:-0}" -gt 0 ] 2>/dev/null && return 0
    fi
    mv "$work/now.png" "$work/map.png"
    map=1
  done
  why="the screen never showed the map"
  [ -n "$map" ] && why="nothing moved on the map in 20 s"
  return 1
}

# From the map prompt: the built-in world with all its cities, two human empires (Red, colour 4,
# and Blue, 9), two units a city, at game speed $1 (empty: the default); then the hand-out.
new_game_of_two_humans() {
  key Return
  key Return
  answer 2
  key Return
  answer Red
  answer 4
  answer Blue
  answer 9
  answer "$1"
}

# The X pointer moves by ($1, $2) in $3 steps, then rests a second.
glide() {
  local i
  for i in $(seq "$3"); do
    xdotool mousemove_relative -- $((i * $1 / $3 - (i - 1) * $1 / $3)) \
      $((i * $2 / $3 - (i - 1) * $2 / $3))
    sleep 0.05
  done
  sleep 1
}
# The width and height of the box round the map's pixels that differ between $1.png and $2.png.
change_box() {
  compare "$work/$1.png[$map_part]" "$work/$2.png[$map_part]" -compose Src -highlight-color white \
    -lowlight-color black "$work/change.png" 2>/dev/null
  convert "$work/change.png" -trim -format '%w %h' info:
}

# After Alt+Enter into $1 in the hand-out, a motion of 2 px moved the ring from the page
# before.png to after.png by a step its size: the map changed within a box of 40 by 40 pixels,
# never by a leap of the ring.
ring_moved_a_step() {
  local w h
  read -r w h <<<"$(change_box before after)"
  [ "${w:-999}" -le 40 ] && [ "${h:-999}" -le 40 ] ||
    fail "after Alt+Enter into $1 in the hand-out, a motion of 2 px moved the ring far: \
the map changed over ${w}x$h pixels"
}

# In the hand-out, the pointer brought where the empire takes a city: a click, the button held a
# while (a pass of the hand-out reads it once), and Return, which ends the hand-out.
takes_the_city_and_ends_the_hand_out() {
  sleep 0.5
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
  sleep 0.5
  key Return
}
# In the hand-out: the first empire takes the northernmost city and ends the hand-out with the
# pointer on that city. Its one army then comes up for orders.
first_empire_takes_a_city() {
  point_at 240 38
  takes_the_city_and_ends_the_hand_out
}

# A unit awaits orders: the panel's prompt row is not blank. The row stands on the panel's
# background: a game held as its window takes a new size still shows the picture it drew for the
# old size, cut to the window or in its corner, and the map or the window's edge may stand there.
panel_colour='#300479'
awaiting() {
  local row="$work/$1.png[160x16+280+352]"
  [ "$(convert "$row" -format '%k' info:)" -gt 1 ] &&
    convert "$row" -format '%c' histogram:info: | grep -qi "$panel_colour"
}

# The game window's size.
window_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
# Until the game's window has the size $1 ("640 480", or the screen's in full screen); twenty
# seconds at most. Fails the run where the game ends meanwhile.
window_becomes() {
  for _ in $(seq 100); do
    game_runs "as the window was to take the size $1"
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
# The picture on the screen brought down to the page's size.
page_picture() {
  window_geometry
  import -window root "$work/root.png" 2>/dev/null &&
    convert "$work/root.png" -crop "${pic_w}x${pic_h}+${pic_x}+${pic_y}" +repage \
      -sample '640x480!' "$work/$1.png"
}
pointer() { xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/'; }
# Pixels of a part of the page that differ between two pictures.
part_differing() {
  compare -metric AE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | cut -d. -f1 || true
}
map_part=640x350+0+0 unit_part=200x16+0+352 date_part=64x16+464+368
# Whether the unit that awaits orders in the page $2.png, and the date there, are those of $1.png.
same_unit() {
  [ "$(part_differing "$1" "$2" "$unit_part")" = 0 ] 2>/dev/null &&
    [ "$(part_differing "$1" "$2" "$date_part")" = 0 ] 2>/dev/null
}
# After a click at a unit's orders, `before.png` the page as the unit awaited: until the unit comes
# up again on a later date in a picture that stands still, `after.png`. Another unit that comes up
# first ends its move where it stands (space): it may stand where the clicked one stood, as the
# armies a city makes do, and its aim and reach ring would hide the clicked one's step. Sets `n`,
# the map's pixels changed; false, with why in `why`, where the unit did not come up again in 150
# looks.
unit_up_again() {
  local still=1
  for _ in $(seq 150); do
    sleep 0.2
    page_picture after || continue
    awaiting after || continue
    same_unit before after && continue
    still=""
    if [ "$(part_differing before after "$unit_part")" != 0 ]; then
      another_unit_ends_its_move after
      continue
    fi
    settled_page after || continue
    [ "$(part_differing before after "$unit_part")" = 0 ] 2>/dev/null || continue
    n=$(part_differing before after "$map_part")
    return 0
  done
  why="the unit never came up again on a later date"
  [ -z "$still" ] || why="the click was not taken: the unit still awaited its orders"
  return 1
}
# Space for the unit that awaits orders in $1.png, and until another unit or date shows; ten
# seconds at most. A second space before the first is taken would end the next unit's move.
another_unit_ends_its_move() {
  key space
  for _ in $(seq 50); do
    page_picture ended || continue
    same_unit "$1" ended || return 0
    sleep 0.2
  done
}
# After a click on a step (see unit_up_again): the unit's aim and reach ring have gone from where
# they stood. False, with why in `why`, where the click made no step.
click_stepped() {
  unit_up_again || return 1
  [ "${n:-0}" -gt 30 ] 2>/dev/null && return 0
  why="the click made no step: $n map pixels changed"
  return 1
}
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
# unit; $2 tries (default 40, twenty seconds). A take-up shows the new map while the last unit's
# prompt still stands, and each pass of a unit's orders shows the map drawn afresh a moment before
# the unit, its aim and its reach ring are drawn on it: a slow game may be caught in either.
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

# Break to the game as a player's hand gives it, by XTEST, the keys the X server itself holds:
# Ctrl down, and once the server has it down, Pause, then Ctrl up. SDL lets go of every key as
# the game's window loses the keyboard, and takes the keys held from the window system as it
# gains it again (the X server's keymap; a compositor's list of the keys down as it gives the
# keyboard back): a chord sent in one go loses its Ctrl where the window loses and regains the
# keyboard between its two keys, as does a Ctrl sent to a window as events that the server never
# holds (xdotool's --window to a window without the focus), and the game takes a Pause. A Ctrl
# held at the server is there again as the keyboard comes back. Where `window` is set (the game on
# an X server) it takes the keyboard focus first, as the server says; otherwise (the game inside
# a compositor) the keys go to the compositor's window under the pointer. Ctrl is up again, as
# the server says, before it returns, so that no later key comes with it. False, with why in
# `break_why`, where the focus or the Ctrl's press or release did not come within ten seconds.
send_break() {
  break_why=""
  if [ -n "${window:-}" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ] &&
    ! timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null; then
    break_why="the game's window did not take the keyboard focus within 10 s"
    return 1
  fi
  xdotool keydown Control_L
  if python3 "$key_held" Control_L down 10; then
    xdotool key Pause
  else
    break_why="the X server did not have Ctrl down within 10 s of its press"
  fi
  xdotool keyup Control_L
  python3 "$key_held" Control_L up 10 ||
    break_why=${break_why:-"the X server still had Ctrl down 10 s after its release"}
  [ -z "$break_why" ]
}

# Break until the game has gone, for $1 seconds at most: a second Break halfway where it is
# still there (Break ends a paused game too, and a Pause taken for a Break leaves it paused). A
# game that goes while a Break is given (its window gone before the focus) has gone all the same.
# Gone as game_gone judges it (still_runs): a game that has ended is gone, its status yet to be
# taken or not. Sets `breaks_given`, the Breaks it took (2 where the first left the game there).
# False where it is still there, with why in `break_why`, which tells lost keys from a game that
# takes keys and goes on (see break_left_it_running).
break_until_gone() {
  local why="" n
  breaks_given=0 second_break_saw="" first_break_changed=""
  screen before-break || true
  for _ in 1 2; do
    if [ "$breaks_given" = 1 ] && screen before-second-break; then
      # Whether the first Break changed the screen (a game that took it closes its window): a
      # game whose end is slow and one that never had the Break look alike otherwise.
      n=$(compare -metric AE "$work/before-break.png" "$work/before-second-break.png" null: 2>&1 |
        cut -d. -f1)
      if [ "${n:-x}" = 0 ]; then
        second_break_saw="the screen unchanged since the first Break"
      elif [[ $n =~ ^[0-9]+$ ]]; then
        second_break_saw="$n pixels of the screen changed since the first Break"
        first_break_changed=$n
      fi
    fi
    send_break || why=$break_why
    breaks_given=$((breaks_given + 1))
    note_step "Break $breaks_given given${break_why:+ ($break_why)}"
    runs_on_for $(($1 * 500000)) || return 0
  done
  break_left_it_running "$1"
  return 1
}

# For a game that two Breaks left running, $1 seconds on, why, into `break_why`: whether its
# picture went at the first Break (a quarter of a page's pixels changed, as where the window
# closes) while the process ran on, its end held after its window (its threads' stacks kept where
# the machine has gdb); else whether the keys were
# lost on their way to it or it takes keys and goes on. A click in the middle of what the
# screen shows of the picture (as the script last found it: pic_x, pic_y, pic_w and pic_h, else
# the screen's middle) gives a compositor's keyboard to the game's surface, where a frame or
# nothing held it, and a third Break follows; where the game is still there $1 / 2 seconds on,
# Down (the instructions scroll by it) must change the screen within five seconds, beyond the
# change of half a second without a key (a blinking unit).
break_left_it_running() {
  local clock deadline x y size left top right bottom beside="" moved="" after=$1
  why=${why:-}
  if [ "${first_break_changed:-0}" -gt $((640 * 480 / 4)) ]; then
    break_why="its picture went at the first Break ($first_break_changed pixels of the screen \
changed) and the process still ran $after s on: its end held after its window had gone"
    # Where the machine has a debugger, the stacks of the game's threads tell where it holds.
    # (one the machine lets attach: where it may not, the file says why).
    if command -v gdb >/dev/null &&
      timeout 60 gdb -p "$game" -batch -ex 'thread apply all bt' >"$work/held-end-stacks.txt" \
        2>&1 </dev/null && grep -q '^Thread ' "$work/held-end-stacks.txt"; then
      break_why+=" (its threads' stacks in held-end-stacks.txt)"
    fi
    [ -z "$why" ] || break_why+=" (a Break's own trouble: $why)"
    return 0
  fi
  size=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2; exit}')
  [[ $size =~ ^[0-9]+x[0-9]+$ ]] || size=1024x768
  left=${pic_x:-0} top=${pic_y:-0}
  right=$((left + ${pic_w:-${size%x*}})) bottom=$((top + ${pic_h:-${size#*x}}))
  [ "$right" -le "${size%x*}" ] || right=${size%x*}
  [ "$bottom" -le "${size#*x}" ] || bottom=${size#*x}
  [ "$left" -ge 0 ] || left=0
  [ "$top" -ge 0 ] || top=0
  x=$(((left + right) / 2)) y=$(((top + bottom) / 2))
  xdotool mousemove "$x" "$y" 2>/dev/null
  sleep 0.3
  xdotool click 1 2>/dev/null
  sleep 0.3
  send_break || true
  note_step "Break 3 given, after a click at $x,$y${break_why:+ ($break_why)}"
  if ! runs_on_for $((after * 500000)); then
    break_why="it still ran $after s after two Breaks, Ctrl down at the X server as each Pause \
went: the keys were lost, for a click on the picture (at $x,$y) and a third Break ended it"
    return 0
  fi
  if screen break-1 && sleep 0.5 && screen break-2; then
    beside=$(compare -metric AE "$work/break-1.png" "$work/break-2.png" null: 2>&1 | cut -d. -f1)
    xdotool key Down 2>/dev/null
    note_step "Down given, to see whether the game takes keys"
    now_into clock
    deadline=$((clock + 5000000))
    while [ "$clock" -lt "$deadline" ]; do
      sleep 0.2
      if screen break-3; then
        moved=$(compare -metric AE "$work/break-2.png" "$work/break-3.png" null: 2>&1 | cut -d. -f1)
        [ "${moved:-0}" -gt $((${beside:-0} + 200)) ] 2>/dev/null && break
      fi
      moved=""
      now_into clock
    done
  fi
  if [ -n "$moved" ]; then
    break_why="it still ran $after s after two Breaks and a third after a click on the picture \
(at $x,$y), Ctrl down at the X server as each Pause went: it takes keys and goes on, for Down \
changed $moved pixels of the screen ($beside changed in half a second without a key)"
  else
    break_why="it still ran $after s after two Breaks and a third after a click on the picture \
(at $x,$y), Ctrl down at the X server as each Pause went, and Down changed nothing on the screen \
within 5 s: the keys are lost on their way to it"
  fi
  [ -z "$why" ] || break_why+=" (a Break's own trouble: $why)"
}

# Tells, in the run's own line (the run's notes, where runs go side by side, else at once), that
# the game in $1 needed a second Break.
tell_of_second_break() {
  local said="$1: the first Break left the game running${second_break_saw:+ ($second_break_saw)};\
 the second ended it"
  if [ -n "${runs_folder:-}" ] && [ -n "${name:-}" ] && [ -d "$runs_folder/$name" ]; then
    echo "$said" >>"$runs_folder/$name.notes"
  else
    echo "$said"
  fi
}

# Break ends the game with status 0; $1 says where. It takes effect at the game's next statement
# boundary, and a statement such as the world map's outline takes a sanitized build on a busy
# machine seconds to finish. A game that needed the second Break is told of, passing or not.
end_with_break() {
  game_lives || { game_gone && fail "$1: the game ended before Break, $ended_how"; }
  break_until_gone 30 || fail "$1: Break did not end the game: $break_why"
  [ "$breaks_given" = 1 ] || tell_of_second_break "$1"
  game_gone
  [ "$ended_status" = 0 ] || fail "$1: the game ended $ended_how"
}
