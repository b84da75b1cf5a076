#!/usr/bin/env bash
# Every other script test, ended midway, all of them side by side: by a TERM to the script, as a
# parent ending it sends, by Ctrl+C, an INT to its process group as a terminal sends, and by a
# TERM or a hangup to its process group, as `kill %1` or a terminal that closes sends, at moments
# from the first one on (each counted from when the script's process group is there: a signal
# before it would find nothing). Each time every script must be gone within 15 s of the signal,
# with the signal's status, telling of no failure, and 3 s later nothing it started may run, a
# server or a compositor in a session of its own included, nor may a file of its be left (a lock
# file or an X socket, which its watcher may remove up to 30 s on, too, a socket in /tmp, anything
# in its HOME, a folder of its own for the test): a process is a script's where its environment
# holds the mark that this test gives that script alone. A script that the signal finds ending
# by itself, passed or skipped, is no fault: the case's line names it. First each script is given
# the wrong arguments, and must say its usage. The scripts run as from a terminal on a developer's
# desktop, beside a stand-in of its own: an X server at DISPLAY and a compositor at
# XDG_RUNTIME_DIR's wayland-0, named by WAYLAND_DISPLAY; nothing a script starts may connect to
# either, whatever ended it.
#   bash scripts_ended_midway.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# Where env cannot start a script with Ctrl+C and the hangup at their defaults, or the stand-in
# desktop lacks Xvfb or weston, the rest still runs and it ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script 'exe src helpers' "$@"

mark=SCRIPT_ENDED_MIDWAY
# Whatever this test started goes, and then whatever a script left that the end found none of.
end_marked() {
  end_processes_below "$BASHPID"
  find_marked "$mark=$$-.*"
  [ "${#marked[@]}" = 0 ] || kill -KILL "${marked[@]}" 2>/dev/null
}
at_exit end_marked

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}
# Each script starts with Ctrl+C and the hangup at their defaults, as from a terminal's shell:
# this test takes Ctrl+C ignored where it runs in the background, and the hangup under nohup, and
# a script's bash could trap neither. Where env cannot give them so, the cases of each signal that
# would meet it ignored are skipped.
at_default=""
env --default-signal=INT,HUP true 2>/dev/null && at_default=--default-signal=INT,HUP
ctrl_c=${at_default:+1}
hangup=1
if [ -z "$at_default" ]; then
  ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$BASHPID/status")
  [ $((16#${ignored:-0} & 1)) = 0 ] || hangup=""
fi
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
    (
      note_x_server "$number"
      exec Xvfb ":$number" -displayfd 3 -audit 2 -screen 0 640x480x24 -nolisten tcp -noreset
    ) 3>"$work/desktop-x" 2>"$work/desktop-x.log" &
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

# Seconds a script's process group has to come once it is started, from the signal to the
# script's end, and from there to the end of what it started.
group_within=10
gone_within=15
left_within=3

# The signal $1 as a case says it: TERM to the script, INT (Ctrl+C) to its group, or "group TERM"
# or "group HUP"; and the status a script it ends must end with.
signal_said() {
  case $1 in
    TERM) echo "a TERM" ;;
    INT) echo "a Ctrl+C" ;;
    "group TERM") echo "a TERM to its group" ;;
    "group HUP") echo "a hangup to its group" ;;
  esac
}
status_of() {
  case $1 in
    INT) echo 130 ;;
    *HUP) echo 129 ;;
    *) echo 143 ;;
  esac
}

# Whether the process $1 is still the script that holds the mark $2: bash takes a child's status
# as it ends, and the pids come round within seconds on a busy machine, so a pid alone may by then
# name another run's process. A zombie holds no environment. Nor does a process midway through
# its exec, for a moment, seconds where the exec waits on the disk: the script's pid execs env,
# setsid and bash in turn, the last as its group comes. One that shows none as it runs is looked
# at again, gone_within seconds at most.
is_the_script() {
  local environment entry clock deadline
  now_into clock
  deadline=$((clock + gone_within * 1000000))
  while :; do
    environment=()
    { mapfile -d '' -t environment <"/proc/$1/environ"; } 2>/dev/null || return 1
    [ "${#environment[@]}" = 0 ] && still_runs "$1" || break
    now_into clock
    [ "$clock" -lt "$deadline" ] || return 1
    sleep 0.01
  done
  for entry in ${environment[@]+"${environment[@]}"}; do
    [ "$entry" != "$mark=$2" ] || return 0
  done
  return 1
}

# Whether the script $1, started by the job $2 (see start_unreported), still runs: there, no
# zombie, and the job's still (the job waits for it, and its pid may name another process soon
# after). Before its group comes, it is a process on its way through env and setsid, which hold
# no mark yet.
script_runs() { stat_of "$1" && [ "${fields[0]}" != Z ] && [ "${fields[1]}" = "$2" ]; }

# Sends the script $2, started by the job $6, which holds the mark $5, the signal $3 (as
# signal_said takes it) $1 seconds after its process group is there; where the group never comes
# within group_within seconds while the script runs, or the signal finds no process, says so in
# the file $4. A script that ends by itself before its group is seen (a quick one, between two
# looks on a busy machine) is one the signal found gone.
signal_at() {
  local fields name
  for _ in $(seq $((group_within * 100))); do
    stat_of "$2" && [ "${fields[2]}" = "$2" ] && break
    script_runs "$2" "$6" || break
    sleep 0.01
  done
  if ! stat_of "$2" || [ "${fields[2]}" != "$2" ]; then
    if script_runs "$2" "$6"; then
      echo "its process group never came within $group_within s" >"$4"
    else
      echo "the signal found no process" >"$4"
    fi
    return
  fi
  sleep "$1"
  # A script that has ended is gone, though its pid may live on as a zombie or another process.
  if ! stat_of "$2" || [ "${fields[0]}" = Z ] || ! is_the_script "$2" "$5"; then
    echo "the signal found no process" >"$4"
    return
  fi
  case $3 in
    TERM) kill -TERM "$2" ;;
    INT) kill -INT -- "-$2" ;;
    *) kill -"${3#group }" -- "-$2" ;;
  esac 2>/dev/null || { echo "the signal found no process" >"$4" && return; }
  now >"$4.at"
}

# The lock files that the case's X servers hold, looked at from before the case's scripts start
# until they have gone: by the file's name, its server's pid and start time (as `started` has
# them), or its pid and "-" where another holds it; each server's name in `lock_holders`. A lock
# file is a script's only where the process its pid names holds the mark of a script of the case:
# the servers of other users and other runs, which start and end beside the case, leave theirs
# too, and the process of another user refuses `kill -0`, as if it had gone. One there before the
# scripts started is none of theirs, though a script's process has taken its pid since (the pids
# come round within minutes on a busy machine). The pattern $1 matches the case's marks.
# So are the sockets in /tmp/.X11-unix that the case's Xvfb servers (see below) are seen to have
# bound as they run, each by its path in `sockets_seen`, its server's pid, start time and script.
declare -A locks_seen=() lock_holders=() sockets_seen=() servers_bound=()
note_scripts_files() {
  local lock pid fields name token start number bound path
  for lock in /tmp/.X*-lock /tmp/.tX*-lock; do
    pid=""
    { read -r pid <"$lock"; } 2>/dev/null
    [[ $pid =~ ^[1-9][0-9]*$ && ${locks_seen[$lock]:-} != "$pid:"* ]] || continue
    locks_seen[$lock]=$pid:-
    grep -qzsx -- "$1" "/proc/$pid/environ" && stat_of "$pid" || continue
    locks_seen[$lock]=$pid:${fields[19]}
    lock_holders[$lock]=$name
  done
  [ -f "$work/servers" ] || return 0
  while read -r token pid start number; do
    [[ $token == "$$-$case_number-"* && -z ${servers_bound[$pid:$start]:-} ]] &&
      still_runs "$pid" "$start" || continue
    x_sockets_bound_by "$pid"
    for path in ${bound[@]+"${bound[@]}"}; do
      sockets_seen[$path]=$pid:$start:${token##*-}
      servers_bound[$pid:$start]=1
    done
  done <"$work/servers"
}
# Every X server that a script starts notes its mark, its pid and start time, and its number in
# the file servers, from a stand-in first on the scripts' PATH that then becomes the real server:
# one that a signal ends in its first moments may be gone before a look at the processes could
# see it, but its note stays. The number is only the one it was given: another run's server may
# hold it, and this one never took it.
mkdir "$work/bin"
if real_xvfb=$(command -v Xvfb); then
  cat >"$work/bin/Xvfb" <<EOF
#!/usr/bin/env bash
read -r stat </proc/\$\$/stat
fields=(\${stat##*) })
for argument in "\$@"; do
  [[ ! \$argument =~ ^:[0-9]+\$ ]] ||
    echo "\${$mark:-} \$\$ \${fields[19]} \${argument#:}" >>"$work/servers"
done
exec "$real_xvfb" "\$@"
EOF
  chmod +x "$work/bin/Xvfb"
fi
# Seconds a script's servers' files have to go once nothing of the script runs: a script cut
# short (an end of a script above it KILLs its top shell as that shell ends what it started)
# leaves them to its watcher (watch_for_a_cut), which looks for the script's processes through
# all of /proc each time round, seconds on a busy machine.
files_gone_within=30

# The lock files and sockets of the case's servers (as no_file_left gathers them) that stand
# still, into `left_sockets` and `left_locks`. The case's scripts are gone: nothing of theirs
# listens now.
files_left() {
  local socket lock entry pid start held
  left_sockets=() left_locks=()
  for socket in "${!sockets_seen[@]}"; do
    entry=${sockets_seen[$socket]}
    pid=${entry%%:*} start=${entry#*:} start=${start%:*}
    held=""
    { read -r held <"/tmp/.X${socket##*/X}-lock"; } 2>/dev/null
    [[ -S $socket && ( -z $held || $held == "$pid" ) ]] && ! still_runs "$pid" "$start" &&
      ! listened_at "$socket" || continue
    left_sockets+=("$socket")
  done
  for lock in "${!locks_seen[@]}"; do
    pid=""
    { read -r pid <"$lock"; } 2>/dev/null
    [ "${locks_seen[$lock]#*:}" != - ] && [ "$pid" = "${locks_seen[$lock]%:*}" ] &&
      ! still_runs "$pid" "${locks_seen[$lock]#*:}" || continue
    left_locks+=("$lock")
  done
}
# Fails, as $1 names the case, for each lock file or socket of a script's server that the server
# left as it went and that is still there files_gone_within seconds on, and removes it. A server
# of the case that has gone left the lock file that holds its pid, and the socket at that number
# where it was seen to bind it or that lock file stands beside it (a server makes its lock file
# first, and no other takes the number while it stands); a socket at a number whose lock file
# another's pid holds is that one's.
no_file_left() {
  local lock pid held socket token start number entry clock deadline left_sockets left_locks
  if [ -f "$work/servers" ]; then
    while read -r token pid start number; do
      [[ $token == "$$-$case_number-"* ]] && ! still_runs "$pid" "$start" || continue
      for lock in "/tmp/.tX$number-lock" "/tmp/.X$number-lock"; do
        held=""
        { read -r held <"$lock"; } 2>/dev/null
        [ "$held" = "$pid" ] || continue
        locks_seen[$lock]=$pid:$start lock_holders[$lock]=Xvfb
        [ "$lock" = "/tmp/.tX$number-lock" ] ||
          sockets_seen[/tmp/.X11-unix/X$number]=$pid:$start:${token##*-}
      done
    done <"$work/servers"
  fi
  now_into clock
  deadline=$((clock + files_gone_within * 1000000))
  while files_left && [ "$((${#left_sockets[@]} + ${#left_locks[@]}))" -gt 0 ] &&
    [ "$clock" -lt "$deadline" ]; do
    nap 0.2
    now_into clock
  done
  for socket in ${left_sockets[@]+"${left_sockets[@]}"}; do
    entry=${sockets_seen[$socket]}
    fail "$1: ${scripts[${entry##*:}]##*/} left the socket $socket of its Xvfb (${entry%%:*})"
    rm -f "$socket"
  done
  for lock in ${left_locks[@]+"${left_locks[@]}"}; do
    pid=${locks_seen[$lock]%:*}
    fail "$1: a script left the lock file $lock of its ${lock_holders[$lock]} ($pid)"
    rm -f "$lock"
  done
  locks_seen=() lock_holders=() sockets_seen=() servers_bound=()
}

# Every script started side by side in a session of its own (its process group with it), each with
# its mark and its temporary folders in this test's (short names: a compositor's socket, some
# folders below them, must fit the 107 bytes of a socket's name); then the signal $2 (as signal_said
# takes it) $1 seconds after its group is there. A script that the signal finds gone, or that ends
# with a status of its own end where the signal met it going, must have ended by itself, passed or
# skipped (the quickest take under a second); every other must be gone within gone_within seconds
# with the signal's status, telling of no failure, and within left_within seconds more nothing it
# started may run, nor may a file of its be left: none in its TMPDIR or in its HOME (a folder of
# its own each), no lock file or socket of a server it started (within files_gone_within
# seconds), and no new socket in /tmp where nothing listens. Each starts unreported: bash tells of
# a job that a hangup ends before its trap is set, as one at the first moment does.
# The case's word on the script $1, as `what` names its case, from what signal_at said in the file
# $2 (none: the signal was sent), its status $3, the status $4 the signal gives, and its output
# in the file $5: a failure, or its name added to `by_itself`, where the signal found it gone or
# came as it went, and it had ended by itself, passed or skipped.
judge_script() {
  local lost=""
  [ ! -e "$2" ] || lost=$(<"$2")
  if [ -n "$lost" ] && [ "$lost" != "the signal found no process" ]; then
    fail "$what: $lost, its status $3:" "$(head -c 300 "$5")"
  elif [ -n "$lost" ] || [ "$3" != "$4" ]; then
    if [[ $3 == @(0|77) ]] && ! grep -q FAILED "$5"; then
      by_itself+=" $1"
    else
      fail "$what: the script ended with status $3, not $4${lost:+ ($lost)}:" "$(head -c 300 "$5")"
    fi
  elif grep -q FAILED "$5"; then
    fail "$what: the script told of a failure:" "$(grep FAILED "$5" | head -c 300)"
  fi
}

# Each script's servers take numbers from a place of their own, far above the first free ones:
# held_display.sh holds a display that listens only in /tmp/.X11-unix at the first free number
# for a moment, and a server that picks its own number, the first whose abstract name is free,
# would take that socket away.
scripts_displays_from=$((${DISPLAY_NUMBER:-0} + 100))
case_number=0
ended_at_a_moment() {
  local moment=$1 signal=$2 i launched pid took said want status marks lost by_itself=""
  local pids=() jobs=() tokens=() statuses=() signallers=()
  said=$(signal_said "$signal")
  want=$(status_of "$signal")
  shift 2
  case_number=$((case_number + 1))
  marks="$mark=$$-$case_number-[0-9]*"
  note_scripts_files "$marks"
  local path
  local -A tmp_sockets=() tmp_sockets_before=()
  sockets_in_tmp
  for path in "${!tmp_sockets[@]}"; do tmp_sockets_before[$path]=1; done
  for i in "${!scripts[@]}"; do
    tokens[i]="$$-$case_number-$i"
    mkdir -p "$work/t$i" "$work/h$i"
    if ! start_unreported "$work/pid-${tokens[i]}" env ${at_default:+"$at_default"} \
      "$mark=${tokens[i]}" TMPDIR="$work/t$i" HOME="$work/h$i" \
      DISPLAY_NUMBER=$((scripts_displays_from + i * 16)) \
      PATH="$work/bin:$PATH" setsid bash "${scripts[i]}" "$@" >"$work/out-${tokens[i]}" 2>&1; then
      fail "${scripts[i]##*/}: the script did not start within 10 s"
      exit 1
    fi
    pids[i]=$started_pid
    jobs[i]=$job
    signal_at "$moment" "${pids[i]}" "$signal" "$work/lost-${tokens[i]}" "${tokens[i]}" \
      "${jobs[i]}" &
    signallers+=($!)
  done
  launched=$(now)
  for i in "${!scripts[@]}"; do
    pid=${pids[i]}
    # Until the script is gone: gone_within seconds from its signal, and no longer than its
    # group and its moment may take for the signal to come.
    while is_the_script "$pid" "${tokens[i]}"; do
      note_scripts_files "$marks"
      if [ -s "$work/lost-${tokens[i]}.at" ]; then
        [ $(($(now) - $(<"$work/lost-${tokens[i]}.at"))) -lt $((gone_within * 1000000)) ] || break
      elif [ -e "$work/lost-${tokens[i]}" ] ||
        [ $(($(now) - launched)) -ge $(((group_within + gone_within + 5) * 1000000)) ]; then
        break
      fi
      sleep 0.1
    done
    local what="${scripts[i]##*/}, $said $moment s after its start"
    if is_the_script "$pid" "${tokens[i]}"; then
      if [ -s "$work/lost-${tokens[i]}" ]; then
        fail "$what: $(<"$work/lost-${tokens[i]}"), yet the script ran on"
      else
        fail "$what: the script was still there $gone_within s after the signal"
      fi
      kill -KILL -- "-$pid" 2>/dev/null
    fi
    started_status "$work/pid-${tokens[i]}" "${jobs[i]}"
    statuses[i]=$status
  done
  wait "${signallers[@]}"
  took=$(($(now) - launched))
  note_scripts_files "$marks"
  for i in "${!scripts[@]}"; do
    local what="${scripts[i]##*/}, $said $moment s after its start"
    judge_script "${scripts[i]##*/}" "$work/lost-${tokens[i]}" "${statuses[i]}" "$want" \
      "$work/out-${tokens[i]}"
    check_nothing_left "$mark=${tokens[i]}" "$work/t$i" "$work/h$i"
  done
  no_file_left "$said $moment s after the start"
  no_socket_left_in_tmp "$said $moment s after the start"
  desktop_untouched "$said $moment s after the start"
  rm -rf "$work"/t[0-9]* "$work"/h[0-9]* "$work"/out-* "$work"/lost-* "$work"/pid-*
  printf '%s %s s after the start: every script gone %d.%d s after their start%s\n' \
    "$said" "$moment" $((took / 1000000)) $((took / 100000 % 10)) \
    "${by_itself:+; ended by themselves before the signal came:$by_itself}"
}

# A script midway through its exec is still the script: a stand-in runs with no environment
# until told, then execs a program that holds its mark; told once it is seen with none, it must
# be taken for the script, where a signal would otherwise find no process and never be sent. The
# stand-in says it runs by a file: an empty read of its environment before then may be the
# moment of an exec on its way there, after which the environment it came with is read again. It
# execs the marked program itself: a program between (env) would run a moment with the shell's
# own environment, which holds no mark.
env -i sh -c ": >'$work/exec-running'; while [ ! -e '$work/exec-told' ]; do sleep 0.01; done
  export '$mark=$$-exec' && exec sleep $gone_within" &
pid=$!
for _ in $(seq 1000); do
  [ -e "$work/exec-running" ] && break
  sleep 0.01
done
environment=(unread)
[ -e "$work/exec-running" ] && { mapfile -d '' -t environment <"/proc/$pid/environ"; } 2>/dev/null
if [ "${#environment[@]}" != 0 ]; then
  fail "the stand-in of a script midway through its exec never ran with no environment"
else
  (sleep 0.3 && touch "$work/exec-told") &
  teller=$!
  is_the_script "$pid" "$$-exec" ||
    fail "a script midway through its exec, its environment empty, was taken for one gone"
  wait "$teller"
fi
kill "$pid" 2>/dev/null
wait "$pid"
rm -f "$work/exec-told" "$work/exec-running"

# The word on a script that ends by itself before its process group is seen, as a quick one may
# on a busy machine, and on one whose group never comes while it runs: stand-ins that never make
# a group of their own, each with what the case must say of it (`by itself`: named among those
# that ended before the signal came, no failure) and its words.
judged=(
  "by itself|exit 0"
  "by itself|exit 77"
  "the script ended with status 1, not 130 (the signal found no process)|echo 'FAILED: why' >&2; exit 1"
  "its process group never came within 1 s|exec sleep $gone_within"
)
for case in "${judged[@]}"; do
  said_of_it=${case%%|*}
  start_unreported "$work/judged-pid" env "$mark=$$-judged" sh -c "${case#*|}" \
    >"$work/judged-out" 2>&1 || fail "a stand-in script did not start within 10 s"
  group_within=1 signal_at 0 "$started_pid" INT "$work/judged-lost" "$$-judged" "$job"
  ! script_runs "$started_pid" "$job" || kill -KILL "$started_pid"
  started_status "$work/judged-pid" "$job"
  said=$(
    what=stand-in by_itself=""
    fail() { echo "$*"; }
    judge_script stand-in "$work/judged-lost" "$status" 130 "$work/judged-out"
    [ -z "$by_itself" ] || echo "by itself"
  )
  [[ $said == "$said_of_it"* || $said == "stand-in: $said_of_it"* ]] ||
    fail "a stand-in script that ran '${case#*|}' was judged \"$said\", not \"$said_of_it\""
  rm -f "$work"/judged-*
done

# Given the wrong arguments, each script says its usage in one line and ends with status 2,
# starting nothing: four of them, each script's, and the cases a developer met, a game's folder
# given as the game or the game given alone where a script takes the source folder too.
given=$(IFS=: && echo "$*")
wrong_arguments=()
for script in "${scripts[@]}"; do wrong_arguments+=("${script##*/}:$given:extra"); done
wrong_arguments+=("no_display.sh:${exe%/*}" "window_opening_crash.sh:${exe%/*}"
  "test_command.sh:$exe")
for case in "${wrong_arguments[@]}"; do
  script=${case%%:*} arguments=()
  IFS=: read -r -a arguments <<<"${case#*:}"
  what="$script given ${#arguments[@]} wrong arguments"
  mkdir "$work/wrong"
  status=0
  timeout 20 env "$mark=$$-wrong" TMPDIR="$work/wrong" bash "${scripts[0]%/*}/$script" \
    "${arguments[@]}" >"$work/wrong.out" 2>&1 || status=$?
  if [ "$status" != 2 ] || [ "$(wc -l <"$work/wrong.out")" != 1 ] ||
    ! grep -q "^usage: bash [^ ]*/$script " "$work/wrong.out"; then
    fail "$what: it ended with status $status, saying:" "$(head -c 300 "$work/wrong.out")"
  fi
  check_nothing_left "$mark=$$-wrong" "$work/wrong"
  rm -rf "$work/wrong" "$work/wrong.out"
done

# The moment after the start and the signal to the script, a TERM or Ctrl+C; a TERM and a hangup
# to the group follow at each moment too.
for case in 0:INT 0.02:TERM 0.05:TERM 0.1:INT 0.4:TERM 1.5:INT 4:TERM; do
  moment=${case%:*} signal=${case#*:}
  if [ "$signal" = INT ] && [ -z "$ctrl_c" ]; then
    echo "skipped: Ctrl+C $moment s on: env cannot start a script with Ctrl+C at its default"
  else
    ended_at_a_moment "$moment" "$signal" "$@"
  fi
  ended_at_a_moment "$moment" "group TERM" "$@"
  if [ -n "$hangup" ]; then
    ended_at_a_moment "$moment" "group HUP" "$@"
  else
    echo "skipped: a hangup to its group $moment s on: the test took the hangup ignored (nohup)," \
      "and env cannot start a script with it at its default"
  fi
done
# Ctrl+C ends a run's server at once, while the run's shell, which ignores it, goes on: more
# moments for it, about where the runs start their games.
if [ -n "$ctrl_c" ]; then
  for moment in 0.7 1.1 2.5; do
    ended_at_a_moment "$moment" INT "$@"
  done
fi

[ "$failed" = 0 ] || exit 1
if [ -z "$ctrl_c" ] || [ -z "$hangup" ] || [ "${#skipped[@]}" -gt 0 ]; then
  for part in "${skipped[@]}"; do echo "skipped: $part"; done
  echo "ended midway test: what could run passed; the rest was skipped"
  exit 77
fi
echo "ended midway test passed: ${#scripts[@]} scripts ended by four signals at seven moments," \
  "and by Ctrl+C at three more"
