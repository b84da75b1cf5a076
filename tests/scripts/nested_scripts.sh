#!/usr/bin/env bash
# Scripts started by scripts: where a KILL ends the inner ones before their cleanup runs (as a
# time limit sends), what the innermost started (a child, and a server in a session of its own)
# has lost its parent, and the outer script's cleanup must still end it, whether the outer ends
# by itself once its inner script has gone or by a TERM. Stand-in scripts, using the library as
# the real ones do, two and three deep; the inner ones are KILLed at once, or one by one from the
# outermost down (each then left to pid 1 before its own KILL). A script's body whose top shell
# went before the body started (a KILL to the top shell) must run nothing of the script. And a
# script's X server that takes no TERM (one that the end must KILL, as a busy machine's end does
# at its deadline) must leave neither its socket nor its lock file.
#   bash nested_scripts.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
# Where Xvfb is missing, the rest still runs and it ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script '' "$@"

lib=$(dirname "$(readlink -f "$0")")/lib

# Everything the stand-ins started is recorded, so that what one of them leaves goes even where
# the end of the script, which ends what it finds first, found none of it.
recorded() { cat "$work"/case-*/started 2>/dev/null; }
end_recorded() {
  local entry
  end_processes_below "$BASHPID"
  for entry in $(recorded); do
    still_runs "${entry%:*}" "${entry#*:}" && kill -KILL "${entry%:*}" 2>/dev/null
  done
}
at_exit end_recorded

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# A stand-in script, DEPTH deep, its files in FOLDER, and how the outermost waits (`inner`: for
# its inner script, ending by itself once that has gone; `term`: on a wait of its own, until a
# TERM). Above the innermost each starts the next one in; the innermost starts a child and a
# server in a session of its own, writing each one's pid and start time into FOLDER/started.
# Each writes its pid and start time into FOLDER/script-DEPTH and cleans up as the real ones do.
cat >"$work/stand_in.sh" <<EOF
set -uo pipefail
. "$lib/processes.bash"
run_as_two_shells "\$@"
depth=\$1 folder=\$2 waits=\${3:-inner}
# The pid and start time of the process \$1.
entry() {
  local fields name
  stat_of "\$1" && echo "\$1:\${fields[19]}"
}
entry "\$BASHPID" >"\$folder/script-\$depth.new" && mv "\$folder/script-\$depth.new" "\$folder/script-\$depth"
if [ "\$depth" -gt 1 ]; then
  bash "\$0" \$((depth - 1)) "\$folder" &
  inner=\$!
  if [ "\$waits" = term ]; then
    sleep 600 &
    wait \$!
  else
    wait "\$inner"
  fi
else
  sleep 600 &
  child=\$!
  setsid sleep 600 &
  server=\$!
  { entry "\$child" && entry "\$server"; } >"\$folder/started.new"
  mv "\$folder/started.new" "\$folder/started"
  wait
fi
EOF

# Seconds the stand-ins have to start, and the outer one to end once it is to end.
start_within=20
end_within=15

# Until the file $1 is there, at most start_within seconds; false where it never came.
until_written() {
  for _ in $(seq $((start_within * 10))); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# One case: the stand-ins DEPTH deep, the inner ones KILLed as ORDER says (at_once, or
# down_from_the_outermost, each going before the next KILL, the one below it left to pid 1
# meanwhile), the outermost ending as HOW says (by_itself, or by a TERM).
case_number=0
nested_case() {
  local depth=$1 order=$2 how=$3 folder level entry outer inner=() left=()
  local what="$depth deep, the inner scripts KILLed ${order//_/ }, the outer"
  if [ "$how" = TERM ]; then what+=" ended by a TERM"; else
    what+=" ending by itself once its inner script had gone"
  fi
  case_number=$((case_number + 1))
  folder=$work/case-$case_number
  mkdir "$folder"
  local waits=inner
  [ "$how" = TERM ] && waits=term
  # The shells' word on the inner scripts' KILLs stays in a file of the case's.
  bash "$work/stand_in.sh" "$depth" "$folder" "$waits" 2>"$folder/messages" &
  outer=$!
  if ! until_written "$folder/started"; then
    fail "$what: the stand-ins did not start within $start_within s" \
      "$(sed 's/^/\n  /' "$folder/messages")"
    kill -TERM "$outer" 2>/dev/null
    wait "$outer" 2>/dev/null
    return
  fi
  for level in $(seq $((depth - 1)) -1 1); do
    entry=$(cat "$folder/script-$level")
    still_runs "${entry%:*}" "${entry#*:}" && inner+=("${entry%:*}")
    [ "$order" = at_once ] && continue
    kill -KILL "${entry%:*}" 2>/dev/null
    for _ in $(seq 100); do still_runs "${entry%:*}" "${entry#*:}" || break; sleep 0.02; done
  done
  [ "$order" = at_once ] && kill -KILL "${inner[@]}" 2>/dev/null
  [ "$how" = TERM ] && kill -TERM "$outer"
  for _ in $(seq $((end_within * 10))); do kill -0 "$outer" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$outer" 2>/dev/null; then
    fail "$what: the outer script was still there $end_within s on"
    kill -KILL "$outer"
  fi
  wait "$outer" 2>/dev/null
  for entry in $(cat "$folder/started"); do
    still_runs "${entry%:*}" "${entry#*:}" && left+=("${entry%:*}")
  done
  if [ "${#left[@]}" -gt 0 ]; then
    fail "$what: the outer script's cleanup left what the innermost started running:" \
      "$(process_lines "${left[@]}")"
    kill -KILL "${left[@]}" 2>/dev/null
  fi
}

# A body whose top shell has gone: the stand-in started as the body of a process that has ended.
# It must end at once, writing nothing.
body_without_top() {
  local folder=$work/no-top gone status
  mkdir "$folder"
  (:) &
  gone=$!
  wait "$gone"
  SCRIPT_BODY_OF=$gone bash "$work/stand_in.sh" 1 "$folder" 2>"$folder/messages" &
  outer=$!
  for _ in $(seq $((end_within * 10))); do kill -0 "$outer" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$outer" 2>/dev/null; then
    fail "a body whose top shell had gone was still there $end_within s on"
    end_processes_below "$outer"
  fi
  wait "$outer"
  status=$?
  [ "$status" != 0 ] || fail "a body whose top shell had gone ended with status 0"
  [ ! -e "$folder/script-1" ] || fail "a body whose top shell had gone ran the script"
}

# The stand-in scripts' X servers take the first free number from `from` on.
from=$((${DISPLAY_NUMBER:-0} + 400))
# The first free number from $1 on, into `number`, its socket's path into `socket` and its lock
# file's into `lock`.
free_display_number() {
  number=$1
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
    grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
  done
  socket=/tmp/.X11-unix/X$number lock=/tmp/.X$number-lock
}

# For display_ends_with_its_script: whether the server in `folder` is ready at `number`.
server_ready() {
  local entry held=""
  entry=$(cat "$folder/server" 2>/dev/null) && [ -n "$entry" ] || return 1
  { read -r held <"$lock"; } 2>/dev/null
  [ "$held" = "${entry%:*}" ] && { [ -S "$socket" ] || [ -e "$folder/ready" ]; }
}

# A stand-in script, in the folder $2, that starts an X server (the command that the function $4
# gives for a number, its messages into the file $3) and waits, ended by a TERM once the server is
# ready: its lock file holds its pid, and its socket is there or it has written the folder's file
# `ready`. Once the script has gone, its server ($1 names it) must have gone, and neither its
# socket nor its lock file may be left. A number that another's server takes between the look and
# the start (a run of this test beside this one) gives the next.
display_ends_with_its_script() {
  local what=$1 folder=$2 log=$3 server=$4 number=$from socket lock script entry
  for _ in $(seq 64); do
    free_display_number "$number"
    rm -f "$folder/ready" "$folder/server"
    cat >"$folder/script.sh" <<EOF
. "$lib/processes.bash"
run_as_two_shells "\$@"
$("$server" "$number") >"$log" 2>&1 &
server=\$!
fields=() name=""
stat_of "\$server"
echo "\$server:\${fields[19]}" >"$folder/server"
wait
EOF
    bash "$folder/script.sh" &
    script=$!
    for _ in $(seq $((start_within * 10))); do
      server_ready && break
      kill -0 "$script" 2>/dev/null || break
      sleep 0.1
    done
    server_ready && break
    kill -TERM "$script" 2>/dev/null
    wait "$script"
    grep -q -e "already active" -e "already running" -e "is taken" "$log" 2>/dev/null ||
      { fail "$what did not start within $start_within s: $(head -c 300 "$log")" && return; }
    number=$((number + 1))
  done
  server_ready || { fail "$what found no free display number from $from on" && return; }
  entry=$(cat "$folder/server" 2>/dev/null)
  kill -TERM "$script"
  for _ in $(seq $((end_within * 10))); do kill -0 "$script" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$script" 2>/dev/null; then
    fail "the script of $what was still there $end_within s after its TERM"
    kill -KILL "$script"
  fi
  wait "$script"
  if [ -n "$entry" ] && still_runs "${entry%:*}" "${entry#*:}"; then
    fail "$what still ran after its script's end"
    kill -KILL "${entry%:*}"
  elif [ -n "$entry" ]; then
    [ ! -e "$socket" ] || fail "$what left its socket $socket"
    [ ! -e "$lock" ] || fail "$what left its lock file $lock"
  fi
  rm -f "$socket" "$lock"
}

# A stand-in script whose X server has its TERM blocked, ended by a TERM: the end must KILL the
# server, which then removes neither its socket nor its lock file; the end must.
xvfb_taking_no_term() { echo "env --block-signal=TERM Xvfb :$1 -nolisten tcp"; }
display_taking_no_term() {
  local folder=$work/display
  mkdir "$folder"
  display_ends_with_its_script "the display taking no TERM" "$folder" "$folder/xvfb.log" \
    xvfb_taking_no_term
}

# A stand-in script whose X server is run again after the end's stop (as a virtual display is, to
# take its TERM once the rest has gone) midway through its start: it has made its lock file, binds
# its socket only then, and the TERM ends it before its own handler is set, which would remove
# both, as Xvfb's start leaves them now and then. The stand-in server (at the number it is given)
# does so every time: it takes the TERM only once it has bound its socket after a CONT.
server_bound_after_its_stop() { printf 'python3 %q %s' "$work/late-socket/server.py" "$1"; }
display_bound_after_its_stop() {
  local folder=$work/late-socket
  mkdir "$folder"
  cat >"$folder/server.py" <<EOF
import os, signal, socket, sys
with open("/proc/self/comm", "w") as comm:
    comm.write("Xvfb")
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
lock, path = f"/tmp/.X{sys.argv[1]}-lock", f"/tmp/.X11-unix/X{sys.argv[1]}"
try:
    with open(lock, "x") as made:
        made.write("%10d\\n" % os.getpid())
except FileExistsError:
    sys.exit(f"the number {sys.argv[1]} is taken")
bound = []
def bind(*_):
    if not bound:
        server = socket.socket(socket.AF_UNIX)
        server.bind(path)
        server.listen()
        bound.append(server)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGTERM})
signal.signal(signal.SIGCONT, bind)
open("$folder/ready", "w").close()
while True:
    signal.pause()
EOF
  display_ends_with_its_script "the display bound after its stop" "$folder" "$folder/server.log" \
    server_bound_after_its_stop
}

# Sourcing a library, alone in a bare shell, defines and does nothing else: no trap, no variable
# exported, no shell option changed, nothing made in its folder, no exit.
libraries_only_define() {
  local library folder=$work/sourcing said made
  for library in "$lib"/*.bash; do
    rm -rf "$folder"
    mkdir -p "$folder/work" "$folder/tmp"
    said=$(cd "$folder" && TMPDIR=$folder/tmp work=$folder/work bash -c '
      # Bash shows the traps in a command substitution of trap alone; $_ is the last word run.
      state() { export -p | grep -v "^declare -x _="; set -o; shopt -p; }
      traps=$(trap -p) rest=$(state)
      . "$1"
      [ "$(trap -p)" = "$traps" ] || trap -p
      diff <(echo "$rest") <(state)
      echo sourced' _ "$library" 2>&1)
    made=$(cd "$folder" && find . -mindepth 1 ! -path ./work ! -path ./tmp)
    if [ "$said" != sourced ] || [ -n "$made" ]; then
      fail "sourcing ${library##*/} did more than define:" "$said" "$made"
    fi
  done
}

# A script's exit list runs as the script ends by itself, the last added first, a failing command
# leaving the rest to run, before the end of all it started (its child still there then, gone
# after); and the script's status stays its own.
exit_list() {
  local folder=$work/exit-list status=0 entry
  mkdir -p "$folder"
  cat >"$folder/script.sh" <<EOF
. "$lib/processes.bash"
run_as_two_shells "\$@"
folder=\$1
sleep 60 &
child=\$!
stat_of "\$child"
echo "\$child:\${fields[19]}" >"\$folder/child"
at_exit 'echo first >>"\$folder/ran"'
at_exit false
at_exit 'echo second >>"\$folder/ran"; kill -0 "\$child" && echo "child there" >>"\$folder/ran"'
exit 3
EOF
  timeout 60 bash "$folder/script.sh" "$folder" &
  wait "$!" || status=$?
  [ "$status" = 3 ] || fail "the exit list's script ended with status $status, where it exits 3"
  [ "$(cat "$folder/ran" 2>/dev/null)" = "second"$'\n'"child there"$'\n'"first" ] ||
    fail "the exit list ran as:" "$(cat "$folder/ran" 2>/dev/null)"
  entry=$(cat "$folder/child" 2>/dev/null)
  if [ -n "$entry" ] && still_runs "${entry%:*}" "${entry#*:}"; then
    fail "the exit list's script left its child running"
    kill -KILL "${entry%:*}"
  fi
}

# end_process ends only a child of the shell: a pid that it is given, of a child that has gone,
# may name another's process by now. Here a process that is no child of this shell, left to pid 1
# by a subshell that started it, must still run after end_process is given its pid.
no_child_ended() {
  local pid="" entry fields name
  (
    exec sleep 60 &
    stat_of "$!"
    echo "$!:${fields[19]}" >"$work/not-a-child"
  )
  entry=$(cat "$work/not-a-child")
  pid=${entry%:*}
  processes_end_within=1 end_process "$pid"
  if ! still_runs "$pid" "${entry#*:}"; then
    fail "end_process ended a process that was no child of the shell"
  else
    kill -KILL "$pid"
  fi
}

cases=0
libraries_only_define
exit_list
no_child_ended
cases=$((cases + 3))
for nesting in "2 at_once" "3 at_once" "3 down_from_the_outermost"; do
  for how in by_itself TERM; do
    # shellcheck disable=SC2086
    nested_case $nesting "$how"
    cases=$((cases + 1))
  done
done

body_without_top
cases=$((cases + 1))
skipped=""
if command -v Xvfb >/dev/null; then
  display_taking_no_term
  display_bound_after_its_stop
  cases=$((cases + 2))
else
  skipped="skipped: the displays taking no TERM and bound after their stop: Xvfb is not installed"
fi

[ "$failed" = 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "$skipped"
  echo "nested scripts test: the other $cases cases passed"
  exit 77
fi
echo "nested scripts test passed: $cases cases"
