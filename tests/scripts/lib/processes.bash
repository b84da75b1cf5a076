# What the scripts share to leave nothing of theirs running: every process the script started,
# found from the process tree and from a mark in its environment however it was started (a server
# in a session of its own too) and wherever it stands now, is ended at once where the script
# ends, and a TERM, a hangup or Ctrl+C to the script or to its process group ends them all before
# the script goes, at any moment of it. A script sources it first, before anything else it runs
# (its path by the shell's own words, `. "${0%"${0##*/}"}lib/processes.bash"`, never a command's
# output); sourced again, by another of the scripts' libraries, it changes nothing. Safe under
# `set -e`.
[ -z "${processes_library_sourced:-}" ] || return 0
processes_library_sourced=1
# The scripts' libraries, for the script to source the others from.
scripts_library=${BASH_SOURCE[0]%/*}

# The time now, in microseconds, into the variable $1: read so, with no command substitution, as
# the top shell's end reads it (see below). `now` writes it out.
now_into() { printf -v "$1" '%s' "${EPOCHREALTIME//[!0-9]/}"; }
now() {
  local clock
  now_into clock
  echo "$clock"
}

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
    children[${fields[1]}]+=" $pid "
    started[$pid]=${fields[19]}
  done
  queue=("$1")
  mark="STARTED_BY_SCRIPT_$1_${started[$1]:-}=1"
  for pid in "${!started[@]}"; do
    # The kernel's own threads (its thread 2 and those below it) hold no environment.
    [ "$pid" != 2 ] && [[ ${children[2]:-} != *" $pid "* ]] || continue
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

# Sends the processes $@ (each "PID:START", as `started` has it) a TERM and a CONT, and waits
# until none of them runs; what is still there processes_end_within seconds on takes a KILL.
# Another script's end (one the script started, ending what it started) may stop one meanwhile:
# each look gives what is left a CONT again, so that none waits out its time stopped, its TERM
# untaken. The script's body may lose its TERM's trap (see below): the top shell gives it the
# TERM again at each look until it has taken one (its trap first ignores TERM).
ended_in_time() {
  local deadline clock killed="" entry left ignored
  [ "$#" -gt 0 ] || return 0
  kill -TERM "${@%:*}" 2>/dev/null || true
  now_into clock
  deadline=$((clock + processes_end_within * 1000000))
  while :; do
    left=()
    for entry in "$@"; do
      still_runs "${entry%:*}" "${entry#*:}" && left+=("${entry%:*}")
    done
    [ "${#left[@]}" -gt 0 ] || return 0
    if [ -n "${script_body:-}" ] && [[ " ${left[*]} " == *" $script_body "* ]]; then
      signals_ignored_by "$script_body"
      [ $((ignored & (1 << 14))) != 0 ] || kill -TERM "$script_body" 2>/dev/null || true
    fi
    kill -CONT "${left[@]}" 2>/dev/null || true
    now_into clock
    if [ "$clock" -ge "$deadline" ]; then
      # A process that a KILL leaves (one held in the kernel) is not waited for again.
      [ -z "$killed" ] || return 0
      kill -KILL "${left[@]}" 2>/dev/null || true
      killed=1
      deadline=$((clock + 1000000))
    fi
    sleep 0.05
  done
}

# Ends every process below the process $1 (default this shell) and waits until none runs. Each
# one found is stopped at once, and the children of each one stopped are looked for in turn (the
# kernel lists them, where a search of all /proc takes some tenths of a second on a busy
# machine), until no new one comes; then one more search of all /proc finds any that a process
# gone before its stop left to pid 1, until it finds no new one: none starts another meanwhile,
# nor is left by a parent's end before it was found. Then all take a TERM together and run
# again, but the virtual displays, which run again at once and take their TERM once the rest has
# gone: a client whose display goes first can spin on it and hold out against its TERM (the
# compositor does). Called by the script's body for its own end, it first has the body take no
# more signals, so that the body's cleanup runs whole; and where the body ends by a signal, its
# top shell, which ends the same processes, does it alone.
end_processes_below() {
  local root=${1:-$BASHPID} pid file fields name kids try
  local -a below started named fresh found left
  local -A ending=()
  local clients=() displays=()
  if [ "$root" = "$$" ] && [ "$BASHPID" = "$$" ] && [ -n "${script_top:-}" ]; then
    trap '' TERM HUP
    [ -z "$ended_by_signal" ] || ! still_runs "$script_top" "$script_top_started" || return 0
  fi
  while :; do
    processes_below "$root"
    fresh=()
    for pid in ${below[@]+"${below[@]}"}; do
      [ -n "${ending[$pid]:-}" ] || fresh+=("$pid")
    done
    [ "${#fresh[@]}" -gt 0 ] || break
    while [ "${#fresh[@]}" -gt 0 ]; do
      found=()
      for pid in "${fresh[@]}"; do
        [ -z "${ending[$pid]:-}" ] && [ "$pid" != "$BASHPID" ] || continue
        stat_of "$pid" && kill -STOP "$pid" 2>/dev/null || continue
        ending[$pid]=${fields[19]}
        if [ "$name" = Xvfb ]; then
          displays+=("$pid:${fields[19]}")
        else
          clients+=("$pid:${fields[19]}")
        fi
        found+=("$pid")
      done
      # A stop takes effect as the process next runs: one midway through a fork may still make
      # its child. Its children are read once it has stopped (or gone), a second at most.
      for ((try = 0; try < 100; try++)); do
        left=()
        for pid in ${found[@]+"${found[@]}"}; do
          stat_of "$pid" && [[ ${fields[0]} != [TtZX] ]] && left+=("$pid")
        done
        [ "${#left[@]}" -gt 0 ] || break
        sleep 0.01
      done
      fresh=()
      for pid in ${found[@]+"${found[@]}"}; do
        for file in /proc/"$pid"/task/*/children; do
          # The list ends with no newline: read says so, having read it.
          kids=()
          { read -r -a kids <"$file"; } 2>/dev/null || true
          fresh+=(${kids[@]+"${kids[@]}"})
        done
      done
    done
    # Once more through all of /proc: a process that went before its stop may have left one to
    # pid 1 that holds the mark.
  done
  [ "${#displays[@]}" = 0 ] || kill -CONT "${displays[@]%:*}" 2>/dev/null || true
  ended_in_time ${clients[@]+"${clients[@]}"}
  ended_in_time ${displays[@]+"${displays[@]}"}
}

# The lines of /proc/$1/status, into the array `status`, in one read. Read a line at a time, as
# `read` does, the kernel makes the text anew for each line, and a line comes cut where the
# process changed in between: a cut line of the top shell's once hid that it was ending.
status_file_of() {
  status=()
  { mapfile -t status <"/proc/$1/status"; } 2>/dev/null
}

# The signals that the process $1 ignores, into `ignored`, a number (signal N is its bit N-1).
signals_ignored_by() {
  local line status
  ignored=0
  status_file_of "$1"
  for line in ${status[@]+"${status[@]}"}; do
    [[ $line != SigIgn:* ]] || ignored=$((16#${line##*[[:space:]]}))
  done
}

# A script runs as two shells: its top shell, which only waits, and its body, the whole script,
# which the top shell runs in its background. Bash's own handling of Ctrl+C misses one that meets
# a command in the foreground just as it ends by itself, and can then run no trap at all; the top
# shell never has anything in its foreground, so its traps take every TERM, hangup and Ctrl+C,
# at any moment. It then stops the body where it stands, so that the script starts nothing more
# and tells of no failure that its end causes, ends all the script started (the body takes a
# TERM, and its cleanup removes its files), and ends as the signal says: status 143, 129 or 130.
# Where the body ends by itself, the top shell ends what the body left (all it started, where a
# KILL ended it before its cleanup) and ends with its status. The body, a background job, takes
# Ctrl+C ignored, and so does all it starts; env's --default-signal=INT gives a command Ctrl+C at
# its default.
# This bash can lose a trap: a signal that comes as the shell runs a command substitution may
# find the trap's words unreadable ("unexpected EOF while looking for matching `)'"), and the
# trap does nothing (a TERM to a shell looping on `x=$(echo hi)` went by so about once in 150).
# The top shell runs none once its traps are set; the body, which runs them all the time, takes
# its TERM again until its trap has run.
# Sourced by no script (by hand, in a shell), it gives its functions alone.
if [ "${#BASH_SOURCE[@]}" -lt 2 ]; then
  mark_processes_of_script
  return 0
fi
if [ "${SCRIPT_BODY_OF:-}" != "$PPID" ]; then
  script_body=""
  signals_ignored_by $$
  script_top_ignores=$ignored
  script_ends_by() {
    trap '' TERM HUP INT
    [ -z "$script_body" ] || kill -STOP "$script_body" 2>/dev/null || true
    end_processes_below "$BASHPID"
    exit "$1"
  }
  stat_of $$
  work_folder=${TMPDIR:-/tmp}/script-$$-${fields[19]}
  # The script's folder goes once nothing it started runs, whatever ended it.
  trap '[ ! -e "$work_folder" ] || rm -rf "$work_folder"' EXIT
  trap 'script_ends_by 143' TERM
  trap 'script_ends_by 129' HUP
  trap 'script_ends_by 130' INT
  mark_processes_of_script
  SCRIPT_BODY_OF=$$ SCRIPT_TOP_IGNORES=$script_top_ignores "$BASH" "$0" "$@" <&0 &
  script_body=$!
  script_status=0
  wait "$script_body" || script_status=$?
  # A signal while what the body left is ended still says how the script ended.
  trap 'script_status=143' TERM
  trap 'script_status=129' HUP
  trap 'script_status=130' INT
  end_processes_below "$BASHPID"
  [ ! -e "$work_folder" ] || rm -rf "$work_folder"
  exit "$script_status"
fi
script_top_ignores=${SCRIPT_TOP_IGNORES:-0}
unset SCRIPT_BODY_OF SCRIPT_TOP_IGNORES
script_top=$PPID
stat_of "$script_top"
script_top_started=${fields[19]}
work_folder=${TMPDIR:-/tmp}/script-$script_top-$script_top_started
unset fields name
ended_by_signal=""
script_body_ends_by() {
  trap '' TERM HUP
  ended_by_signal=1
  exit "$1"
}
trap 'script_body_ends_by 143' TERM
trap 'script_body_ends_by 129' HUP
mark_processes_of_script

# Whether the script is being ended by a signal: its top shell has one of a TERM, a hangup or
# Ctrl+C on its way to it, or ignores one it took at its start (it is ending). Where the top shell
# is not asleep on its wait (it may have just taken one), the answer is "not yet known", status 2.
script_ending() {
  local line status state="" pending=0 ignored="" signals=$(((1 << 0) | (1 << 1) | (1 << 14)))
  [ -n "${script_top:-}" ] && still_runs "$script_top" "$script_top_started" || return 1
  status_file_of "$script_top"
  for line in ${status[@]+"${status[@]}"}; do
    case $line in
      State:*) state=${line#State:*[[:space:]]} ;;
      SigPnd:* | ShdPnd:*) pending=$((pending | 16#${line##*[[:space:]]})) ;;
      SigIgn:*) ignored=$((16#${line##*[[:space:]]})) ;;
    esac
  done
  # A file that went as it was read says nothing yet.
  [ -n "$state" ] && [ -n "$ignored" ] || return 2
  [ $(((pending | (ignored & ~script_top_ignores)) & signals)) = 0 ] || return 0
  [ "${state:0:1}" = S ] && return 1
  return 2
}
# Called before a script tells of a failure. A failure that the script's end by a signal caused
# is none (Ctrl+C ends a run's server at once, and the run's game with it, while the top shell
# has still to stop the body): there the script waits to be ended, telling of nothing.
hold_if_ending() {
  local how
  while :; do
    how=0
    script_ending || how=$?
    [ "$how" != 1 ] || return 0
    sleep 0.01
  done
}

# Makes the script's own folder, `work`, in TMPDIR, and makes TMPDIR a folder in it, so that what
# the script starts keeps its own temporary files there too (a picture tool given its TERM as it
# writes leaves its files behind). The folder's name, the top shell's, is known before it is
# made, and the top shell removes it at its end, once nothing the script started runs: a signal
# as the script makes it, or before the script's cleanup is set, leaves none behind.
make_work_folder() {
  work=$work_folder
  mkdir -m 0700 "$work" "$work/tmp"
  export TMPDIR=$work/tmp
}
