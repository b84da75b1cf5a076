# What the scripts share to leave nothing of theirs running: every process the script started,
# found from the process tree and from a mark in its environment however it was started (a server
# in a session of its own too) and wherever it stands now, is ended at once where the script
# ends, and a TERM, a hangup or Ctrl+C to the script or to its process group ends them all before
# the script goes. Sourced by a script before it starts anything; safe under `set -e`.

# The time now, in microseconds.
now() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# The fields of /proc/$1/stat after the process's name, into the array `fields`: the state, the
# parent's pid, ..., the start time (the 22nd field of the line, the 20th of these). The name
# stands in brackets and may hold anything; `name` takes it. False where the process is gone.
stat_of() {
  local line
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  name=${line#*(}
  name=${name%)*}
  # shellcheck disable=SC2206
  fields=(${line##*) })
}

# The script's mark, a variable named after its pid and start time: every process it starts
# holds it in its environment from its start on, the processes those start too. A process whose
# parent has gone is no longer below the script, but still holds the mark: a TERM or a hangup to
# the script's process group ends a run's shell at once, and leaves its server, in a session of
# its own, to pid 1. A script started by another adds its own mark to those it holds, so that
# what it started holds the marks of every script above it: where a KILL ends the inner one
# before its cleanup (as a time limit sends), the outer's cleanup still finds what it left.
mark_processes_of_script() {
  local fields name
  stat_of "$BASHPID"
  export "STARTED_BY_SCRIPT_${BASHPID}_${fields[19]}=1"
}
mark_processes_of_script

# Every process that the process $1 started, into the array `below`: every process below it,
# and, where $1 is a script that set its mark, every process holding the mark and every process
# below those. Each one's start time goes into `started` (a process that takes the same pid later
# has another) and its name into `named`, both by pid. Read from /proc by the shell alone: a
# helper process started for the search would be the script's.
processes_below() {
  local stat pid parent fields name queue environment lines mark
  local -A children=() taken=()
  below=()
  started=()
  named=()
  for stat in /proc/[0-9]*/stat; do
    pid=${stat#/proc/}
    pid=${pid%/stat}
    stat_of "$pid" || continue
    named[$pid]=$name
    children[${fields[1]}]+=" $pid"
    started[$pid]=${fields[19]}
  done
  queue=("$1")
  mark="STARTED_BY_SCRIPT_$1_${started[$1]:-}=1"
  for pid in "${!started[@]}"; do
    { mapfile -d '' -t environment <"/proc/$pid/environ"; } 2>/dev/null || continue
    printf -v lines '\n%s' ${environment[@]+"${environment[@]}"}
    [[ $lines$'\n' == *$'\n'"$mark"$'\n'* ]] && queue+=("$pid")
  done
  for pid in "${queue[@]:1}"; do
    below+=("$pid")
    taken[$pid]=1
  done
  while [ "${#queue[@]}" -gt 0 ]; do
    parent=${queue[0]}
    queue=("${queue[@]:1}")
    for pid in ${children[$parent]:-}; do
      [ -z "${taken[$pid]:-}" ] || continue
      below+=("$pid")
      taken[$pid]=1
      queue+=("$pid")
    done
  done
}

# Whether the process $1, started at the time $2 (as `started` has it), still runs: not gone, not
# a zombie, and not another process that took its pid.
still_runs() {
  local fields name
  stat_of "$1" || return 1
  [ "${fields[19]}" = "$2" ] && [ "${fields[0]}" != Z ] && [ "${fields[0]}" != X ]
}

# Seconds the processes have to end after their TERM before a KILL ends them.
processes_end_within=5

# Waits until none of the processes $@ (each "PID:START", as `started` has it), sent a TERM, runs;
# what is still there processes_end_within seconds on takes a KILL.
ended_in_time() {
  local deadline killed="" entry left
  deadline=$(($(now) + processes_end_within * 1000000))
  while :; do
    left=()
    for entry in "$@"; do
      still_runs "${entry%:*}" "${entry#*:}" && left+=("${entry%:*}")
    done
    [ "${#left[@]}" -gt 0 ] || return 0
    if [ "$(now)" -ge "$deadline" ]; then
      # A process that a KILL leaves (one held in the kernel) is not waited for again.
      [ -z "$killed" ] || return 0
      kill -KILL "${left[@]}" 2>/dev/null || true
      killed=1
      deadline=$(($(now) + 1000000))
    fi
    sleep 0.05
  done
}

# Ends every process below the process $1 (default this shell) and waits until none runs. Each
# one found is stopped at once, and the search goes on until it finds no new one, so that none
# starts another meanwhile, nor is left to pid 1 by a parent's end before it was found. Then all
# run again (a stopped server or compositor too) and take a TERM together, but the virtual
# displays, which take theirs once the rest has gone: a client whose display goes first can spin
# on it and hold out against its TERM (the compositor does).
end_processes_below() {
  local root=${1:-$BASHPID} pid fresh
  local -a below started named
  local -A ending=()
  local clients=() displays=()
  while :; do
    processes_below "$root"
    fresh=""
    for pid in ${below[@]+"${below[@]}"}; do
      [ -n "${ending[$pid]:-}" ] && continue
      kill -STOP "$pid" 2>/dev/null || continue
      ending[$pid]=${started[$pid]}
      if [ "${named[$pid]}" = Xvfb ]; then
        displays+=("$pid:${started[$pid]}")
      else
        clients+=("$pid:${started[$pid]}")
      fi
      fresh=1
    done
    [ -n "$fresh" ] || break
  done
  [ "${#ending[@]}" -gt 0 ] || return 0
  [ "${#clients[@]}" = 0 ] || kill -TERM "${clients[@]%:*}" 2>/dev/null || true
  kill -CONT "${!ending[@]}" 2>/dev/null || true
  ended_in_time ${clients[@]+"${clients[@]}"}
  [ "${#displays[@]}" = 0 ] || kill -TERM "${displays[@]%:*}" 2>/dev/null || true
  ended_in_time ${displays[@]+"${displays[@]}"}
}

# A TERM, a hangup or Ctrl+C ends the script as its status says, once nothing it started runs;
# its EXIT trap then runs as at any end. A signal that comes meanwhile changes nothing.
end_script_by() {
  trap '' TERM HUP INT USR1
  end_processes_below "$BASHPID"
  exit "$1"
}
trap 'end_script_by 143' TERM
trap 'end_script_by 129' HUP
trap 'end_script_by 130' USR1

# Ctrl+C reaches the script through a watcher of its own alone, and the script itself ignores
# the INT: bash's own handling of it misses a Ctrl+C that meets a command just as it ends by
# itself, or a command substitution in a loop (on a loaded machine a loop of short commands
# misses about one in twenty), and at times runs no trap at all from then on, a TERM's neither.
# The watcher, in the script's background where nothing runs in the foreground, takes the Ctrl+C
# with the script's process group, and from then on hands it to the script as a USR1 every half
# second, until the script has taken one and ended it, or gone. It says on the pipe $2 when it
# takes Ctrl+C, waits on builtins alone, and is ended with the rest of what the script started
# (so a script ends a run's processes by the run's pid, never its own, before its end).
watch_for_ctrl_c() {
  local script=$1 start fields name wait_on ctrl_c=""
  trap 'ctrl_c=1' INT
  echo >&"$2"
  stat_of "$script" || return 0
  start=${fields[19]}
  # A pipe of its own that nothing writes to: a read from it waits out its time.
  exec {wait_on}<> <(:)
  while still_runs "$script" "$start"; do
    [ -z "$ctrl_c" ] || kill -USR1 "$script" 2>/dev/null || true
    read -r -t 0.5 -u "$wait_on" || true
  done
}
# The script ignores the INT once its watcher takes it (until then a Ctrl+C ends it at its
# default, where it has started nothing yet but the watcher, which then goes by itself). The pid
# is taken here, as the words of a command put in the background are read in its own process;
# and the watcher is no job of the script's, so that a `wait` for all its jobs does not wait for
# it. What the script starts takes the INT ignored, as a script's background jobs always have;
# where a step is to take Ctrl+C at its default, `trap - INT` in its subshell gives it that.
watched=$BASHPID
exec {watching}<> <(:)
watch_for_ctrl_c "$watched" "$watching" </dev/null >/dev/null 2>&1 &
disown "$!"
read -r -t 5 -u "$watching" || true
exec {watching}<&-
unset watched watching
trap '' INT
