# What the scripts share to leave nothing of theirs running: every process the script started,
# found from the process tree and from a mark in its environment however it was started (a server
# in a session of its own too) and wherever it stands now, is ended at once where the script
# ends, and a TERM, a hangup or Ctrl+C to the script or to its process group ends them all before
# the script goes, at any moment of it. A script sources it first, before anything else it runs,
# itself or through the library it uses, which sources it (its path by the shell's own words,
# `. "${0%"${0##*/}"}lib/processes.bash"`, never a command's output), and then starts as two
# shells, by `start_script` (see below). Sourced, it and each of the scripts' libraries only
# define what follows: they set no trap, export nothing, make nothing and never exit, so that the
# order of sourcing them says nothing; a script calls what it uses. Safe under `set -e`.
[ -z "${processes_library_sourced:-}" ] || return 0
processes_library_sourced=1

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
# helper process started for the search would be the script's. Only the environments that may
# hold the mark first are read, where reading all of them took seconds on a busy machine: a
# process that holds it started after $1, and one whose parent started after $1 too holds it
# only where that parent does, which is then read or found below $1; so only those whose parent
# is $1 or started before it are read (pid 1, which takes what is left to it, among them).
processes_below() {
  local stat pid parent fields name queue environment lines mark since
  local -A children=() taken=() parents=()
  below=()
  started=()
  named=()
  for stat in /proc/[0-9]*/stat; do
    pid=${stat#/proc/}
    pid=${pid%/stat}
    stat_of "$pid" || continue
    named[$pid]=$name
    children[${fields[1]}]+=" $pid "
    parents[$pid]=${fields[1]}
    started[$pid]=${fields[19]}
  done
  queue=("$1")
  since=${started[$1]:-}
  mark="STARTED_BY_SCRIPT_$1_$since=1"
  for pid in "${!started[@]}"; do
    # A parent gone since its child's line was read counts as one that started before.
    [[ -n $since && ${started[$pid]} -ge $since && ${started[${parents[$pid]}]:-0} -le $since ]] ||
      continue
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

# Whether the process $1 still runs: there, not a zombie, and, where given, the one started at the
# time $2 (as `started` has it; empty: whenever) and running the program $3 (not another process
# that took the pid of one that has gone).
still_runs() {
  local fields name
  [ -n "$1" ] && stat_of "$1" || return 1
  [[ ${fields[0]} != [ZX] && ( -z ${2:-} || ${fields[19]} == "$2" ) ]] &&
    [[ -z ${3:-} || $name == "$3" ]]
}

# Seconds the processes have to end after their TERM before a KILL ends them; a caller that needs
# another bound gives it so: `processes_end_within=10 end_process ...`.
processes_end_within=5

# Sleeps $1 seconds in the background, waiting for it: a trap's signal ends a wait at once, and
# its trap runs, where bash can run none for a Ctrl+C that meets a command in its foreground just
# as that command ends by itself. The wait goes on once the trap has run.
nap() {
  sleep "$1" &
  wait "$!" || wait "$!" || true
}

# Ends the processes $@ (each "PID:START", as `started` has it): sends them a TERM and a CONT, and
# waits until none of them runs; what is still there processes_end_within seconds on takes a KILL.
# Another script's end (one the script started, ending what it started) may stop one meanwhile:
# each look gives what is left a CONT again, so that none waits out its time stopped, its TERM
# untaken.
end_processes() {
  local deadline clock killed="" entry left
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
    kill -CONT "${left[@]}" 2>/dev/null || true
    now_into clock
    if [ "$clock" -ge "$deadline" ]; then
      # A process that a KILL leaves (one held in the kernel) is not waited for again.
      [ -z "$killed" ] || return 0
      kill -KILL "${left[@]}" 2>/dev/null || true
      killed=1
      deadline=$((clock + 1000000))
    fi
    nap 0.05
  done
}

# Ends the process $1, a child of this shell, as end_processes does, and takes its exit status:
# into the variable named $2 where given (137 where the KILL ended it, empty where it had gone
# and been waited for already). A child that has gone is no longer there to end, whatever has its
# pid now: bash takes a child's status as it ends, and on a busy machine the pids come round
# within seconds, so that the pid of a compositor a script killed a moment before names another
# run's game, which the TERM would end, with status 0 and no word.
end_process() {
  local fields name ended_with=""
  if [ -n "$1" ] && stat_of "$1" && [ "${fields[1]}" = "$BASHPID" ]; then
    end_processes "$1:${fields[19]}"
    ended_with=0
    wait "$1" 2>/dev/null || ended_with=$?
  fi
  [ -z "${2:-}" ] || printf -v "$2" '%s' "$ended_with"
}

# The lines of /proc/net/unix into the array `unix_sockets`, read at once: read line by line, a
# busy machine takes a second over its hundreds of lines.
read_unix_sockets() { mapfile -t unix_sockets </proc/net/unix; }

# Whether a process listens at the socket $1 (a path), from /proc/net/unix.
listened_at() {
  local line unix_sockets
  read_unix_sockets
  for line in "${unix_sockets[@]}"; do
    [ "${line##* }" != "$1" ] || return 0
  done
  return 1
}

# The sockets in /tmp/.X11-unix that the process $1 has bound, into the array `bound`: those whose
# inodes in /proc/net/unix are among its open files'. A server's socket is known to be its own only
# so, while it runs: another's server may hold the same path, starting or going.
x_sockets_bound_by() {
  local line inode fdinfo unix_sockets info
  local -A paths=()
  bound=()
  read_unix_sockets
  # Each line ends with the inode and the path.
  for line in "${unix_sockets[@]}"; do
    [[ $line == *" /tmp/.X11-unix/"* ]] || continue
    inode=${line% *}
    paths[${inode##* }]=${line##* }
  done
  [ "${#paths[@]}" -gt 0 ] || return 0
  for fdinfo in /proc/"$1"/fdinfo/*; do
    [ -S "/proc/$1/fd/${fdinfo##*/}" ] || continue
    { mapfile -t info <"$fdinfo"; } 2>/dev/null || continue
    for line in ${info[@]+"${info[@]}"}; do
      [[ $line == ino:* ]] || continue
      line=${line#ino:}
      line=${line//[!0-9]/}
      [ -z "${paths[$line]:-}" ] || bound+=("${paths[$line]}")
    done
  done
}

# For end_processes_below: whether the process $1, started at the time $2, is one to end still:
# neither the shell ending them nor the forwarder, nor one the end has stopped already (`ending`).
to_end() {
  [ "$1" != "$BASHPID" ] && [ "$1" != "${script_forwarder:-}" ] && [ "${ending[$1]:-}" != "$2" ]
}

# For end_processes_below: stops the processes `fresh` and every one below them, each one's
# children read from the kernel's lists once it has stopped (or gone), until no new one comes:
# none starts another meanwhile. Each goes into `displays` (a virtual display), `shells` (a shell
# of the one ending them: the arguments after its name are `root_command`'s) or `clients`, as
# "PID:START", and into `ending`; the X sockets that each one holding a lock file has bound go
# into `sockets`.
stop_all_below() {
  local pid file kids lock held clock deadline command found left bound
  local -A holders
  while [ "${#fresh[@]}" -gt 0 ]; do
    found=()
    for pid in "${fresh[@]}"; do
      stat_of "$pid" && to_end "$pid" "${fields[19]}" || continue
      kill -STOP "$pid" 2>/dev/null || continue
      ending[$pid]=${fields[19]}
      command=()
      if [ "$name" = bash ] && [ "${#root_command[@]}" -gt 1 ]; then
        { mapfile -d '' -t command <"/proc/$pid/cmdline"; } 2>/dev/null || true
      fi
      if [ "$name" = Xvfb ]; then
        displays+=("$pid:${fields[19]}")
      elif [ "${#command[@]}" -gt 1 ] && [ "${command[*]:1}" = "${root_command[*]:1}" ]; then
        shells+=("$pid:${fields[19]}")
      else
        clients+=("$pid:${fields[19]}")
      fi
      found+=("$pid")
    done
    # A stop takes effect as the process next runs: one midway through a fork may still make
    # its child. Its children are read once it has stopped (or gone), a second at most, by the
    # clock: a busy machine takes tenths of a second over each look.
    now_into clock
    deadline=$((clock + 1000000))
    while :; do
      left=()
      for pid in ${found[@]+"${found[@]}"}; do
        stat_of "$pid" && [[ ${fields[0]} != [TtZX] ]] && left+=("$pid")
      done
      [ "${#left[@]}" -gt 0 ] || break
      now_into clock
      [ "$clock" -lt "$deadline" ] || break
      nap 0.01
    done
    # The processes that hold a lock file: only those make X sockets.
    holders=()
    for lock in /tmp/.X*-lock; do
      held=""
      { read -r held <"$lock"; } 2>/dev/null || true
      [[ ! $held =~ ^[1-9][0-9]*$ ]] || holders[$held]=1
    done
    fresh=()
    for pid in ${found[@]+"${found[@]}"}; do
      if [ -n "${holders[$pid]:-}" ]; then
        x_sockets_bound_by "$pid"
        sockets+=(${bound[@]+"${bound[@]}"})
      fi
      for file in /proc/"$pid"/task/*/children; do
        # The list ends with no newline: read says so, having read it.
        kids=()
        { read -r -a kids <"$file"; } 2>/dev/null || true
        fresh+=(${kids[@]+"${kids[@]}"})
      done
    done
  done
}

# Ends every process below the process $1 (default this shell) and waits until none runs. What the
# kernel lists below it is stopped first, at once, each one's children in turn (see
# stop_all_below): a search of all /proc takes some tenths of a second on a busy machine, seconds
# beside dozens of busy loops, while a shell ended by a hangup to its group runs its exit list.
# Then that search finds what holds its mark elsewhere, a server that a process gone before its
# stop left to pid 1, and stops it and what is below it. Then all take a TERM together and run
# again, but the virtual displays, which run again at once and take their TERM once the rest has
# gone: a client whose display goes first can spin on it and hold out against its TERM (the
# compositor does). Its own shells (the subshells of the one ending them, and the body below the
# top shell) set no trap for a signal, and take a KILL: a TERM would run the exit list of each,
# its own end of the same processes beside this one, which all of them waited for. Then one more
# search of all /proc finds any that a process gone before its stop left to pid 1, or that one
# made as it ended (a test runner its next test), and ends them so, until it finds none. An X
# server that a KILL ends (the end's own, or an inner script's) leaves its socket, which goes
# once the server has gone where nothing listens there now (the sockets that each process holding
# a lock file has bound are read from its open files while it stands stopped: a compositor may
# make its X server's), and its lock file: a lock file goes where it holds the pid of a process
# the end ended (one a script made for a display it holds too) and no other process has taken
# that pid since, never another's, and with an X server's the socket at its number where nothing
# listens there (a display run again after its stop may bind it only then). The top shell's forwarder (see below) is left to it, and $1
# to its caller: one that follows a child's stop (util-linux script does) stands stopped after.
end_processes_below() {
  local root=${1:-$BASHPID} pid file fields name kids lock held socket
  local -a below started named fresh=() clients=() displays=() shells=() sockets=() root_command=()
  local -A ending=()
  { mapfile -d '' -t root_command <"/proc/$root/cmdline"; } 2>/dev/null || true
  for file in /proc/"$root"/task/*/children; do
    kids=()
    { read -r -a kids <"$file"; } 2>/dev/null || true
    fresh+=(${kids[@]+"${kids[@]}"})
  done
  while :; do
    stop_all_below
    processes_below "$root"
    for pid in ${below[@]+"${below[@]}"}; do
      ! to_end "$pid" "${started[$pid]:-}" || fresh+=("$pid")
    done
    stop_all_below
    [ "$((${#clients[@]} + ${#displays[@]} + ${#shells[@]}))" -gt 0 ] || break
    [ "${#displays[@]}" = 0 ] || kill -CONT "${displays[@]%:*}" 2>/dev/null || true
    [ "${#shells[@]}" = 0 ] || kill -KILL "${shells[@]%:*}" 2>/dev/null || true
    end_processes ${clients[@]+"${clients[@]}"} ${shells[@]+"${shells[@]}"}
    end_processes ${displays[@]+"${displays[@]}"}
    for file in ${sockets[@]+"${sockets[@]}"}; do
      [ ! -S "$file" ] || listened_at "$file" || rm -f -- "$file" 2>/dev/null || true
    done
    clients=() displays=() shells=() sockets=()
    # Once more through all of /proc: a process that went before its stop may have left one to
    # pid 1 that holds the mark, and one may have made another as it ended.
  done
  for lock in /tmp/.X*-lock /tmp/.tX*-lock; do
    held=""
    { read -r held <"$lock"; } 2>/dev/null || true
    [[ $held =~ ^[1-9][0-9]*$ && -n ${ending[$held]:-} ]] || continue
    # Gone, or a zombie of the same start: a process that took the pid since holds its own lock.
    if ! stat_of "$held" || [ "${fields[19]}" = "${ending[$held]}" ]; then
      # The socket at an X lock's number is its server's too, where nothing listens there: the
      # server makes its lock file before its socket, and one run again after its stop may bind
      # it then and take its TERM before it has set its own handler, which would remove it.
      socket=/tmp/.X11-unix/X${lock#/tmp/.X}
      socket=${socket%-lock}
      [[ $lock == /tmp/.tX* || ! -S $socket ]] || listened_at "$socket" ||
        rm -f -- "$socket" 2>/dev/null || true
      rm -f -- "$lock" 2>/dev/null || true
    fi
  done
}

# Called by the process that is to become an X server at the number $1, just before its exec, or
# for the process $2 that is to hold that number's lock file: notes its pid, start time and number
# in the script's folder for remove_dead_sockets. False where that process has gone.
note_x_server() {
  local fields name pid=${2:-$BASHPID}
  stat_of "$pid" || return 1
  echo "$pid ${fields[19]} $1" >>"$work_folder/x-servers"
}

# For the script's end, once nothing it started runs: the files of each X server that noted
# itself (note_x_server) and that has gone, as a server that a signal ended in its first moments
# leaves them, before the end could see it (each server notes its pid, start time and number in
# the script's folder before it runs). Its lock file goes where it holds the server's pid, and
# with it the socket at that number where nothing listens there: the server makes its lock file
# before its socket, and no other takes the number while the lock file stands. Another's files at
# that number, of a server starting or going beside the script's, are left.
remove_dead_sockets() {
  local pid start number lock held socket fields name
  [ -f "$work_folder/x-servers" ] || return 0
  while read -r pid start number; do
    # Still running, or its pid another process's now, that one's own files with it.
    if stat_of "$pid"; then
      [ "${fields[19]}" = "$start" ] && [ "${fields[0]}" = Z ] || continue
    fi
    for lock in "/tmp/.tX$number-lock" "/tmp/.X$number-lock"; do
      held=""
      { read -r held <"$lock"; } 2>/dev/null || true
      [ "$held" = "$pid" ] || continue
      socket=/tmp/.X11-unix/X$number
      [ "$lock" = "/tmp/.tX$number-lock" ] || [ ! -S "$socket" ] || listened_at "$socket" ||
        rm -f -- "$socket" 2>/dev/null || true
      rm -f -- "$lock" 2>/dev/null || true
    done
  done <"$work_folder/x-servers"
}

# What a script cut before its end leaves, as a KILL to every process of its tree at once leaves it
# (CTest's at a test's time limit): its X servers' sockets and lock files, and its folder, which
# the top shell removes at its end. A watcher outside the script's tree removes them: a process of
# its own session, left to pid 1 (or the nearest that takes what is left), with an environment of
# its own (PATH alone), so that neither a KILL to the tree nor a signal to its group or session
# reaches it, and no end of the script's or of a script above, nor a test that looks for what a
# script left by a mark in its environment, takes it for the script's. The top shell alone holds
# the pipe's other end, `script_watch`, which the body and all it starts are given closed: the
# watcher's read of it ends as the top shell ends, however. Where the top shell ended by itself it
# has removed its folder last, and the watcher ends at once; where its folder is still there, it
# waits until no process holds the script's mark, the pattern $1, and no server it noted runs
# (none is left of a tree KILLed at once; another end may be ending what a KILL to the top shell
# alone left), then removes what remove_dead_sockets removes and the folder. It gives up, leaving
# them, where something of the script still runs half an hour on, the longest a script test runs.
watch_for_a_cut() {
  local fd
  exec {script_watch}> >(
    cd / || exit 0
    # It holds no file of the script's but the pipe: a reader waiting for the end of a pipe that
    # the script writes to (CTest's of its output) would wait for it.
    for fd in /proc/"$BASHPID"/fd/*; do
      fd=${fd##*/}
      [ "$fd" -le 2 ] || eval "exec $fd>&-"
    done
    exec env -i PATH="$PATH" setsid -f "$BASH" -c "$(declare -f now_into stat_of still_runs \
      read_unix_sockets listened_at remove_dead_sockets noted_x_servers_run remove_what_a_cut_left)
      remove_what_a_cut_left \"\$@\"" watcher "$work_folder" "$1" >/dev/null 2>&1
  )
}
noted_x_servers_run() {
  local pid start
  [ -f "$work_folder/x-servers" ] || return 1
  while read -r pid start _; do
    ! still_runs "$pid" "$start" || return 0
  done <"$work_folder/x-servers"
  return 1
}
remove_what_a_cut_left() {
  local work_folder=$1 clock deadline
  while read -r _; do :; done
  [ -e "$work_folder" ] || exit 0
  now_into clock
  deadline=$((clock + 1800000000))
  # A process that a KILL is ending shows no environment as it goes, a noted server too.
  while grep -qzsxF -- "$2" /proc/[0-9]*/environ || noted_x_servers_run; do
    now_into clock
    [ "$clock" -lt "$deadline" ] || exit 0
    sleep 0.2
  done
  remove_dead_sockets
  rm -rf -- "$work_folder"
}

# The commands that this shell runs as it exits by itself (a signal's end is the top shell's, see
# below), once, the last added first: a library or a script adds each one, `at_exit 'COMMAND'`,
# and none sets an EXIT trap of its own. A command that fails leaves the others to run.
at_exit() { exit_commands+=("$1"); }
run_at_exit() {
  local i commands=(${exit_commands[@]+"${exit_commands[@]}"})
  exit_commands=()
  for ((i = ${#commands[@]} - 1; i >= 0; i--)); do
    eval "${commands[i]}" || true
  done
}
# An empty list for this shell, the script's body or a subshell that ends what it started as it
# ends, at a failure too (a run of several side by side), set to run at its exit: its last
# command, the first added, ends every process the shell started and removes the files of its X
# servers that have gone. Bash runs it at a TERM, a hangup or Ctrl+C too, where the top shell's
# end does all it would (that end gives the shell a KILL, see end_processes_below): so a run makes
# one only where it must end what it started before the script's end, for each costs a search of
# all /proc as the run ends.
exit_list_of_its_own() {
  exit_commands=()
  trap run_at_exit EXIT
  # shellcheck disable=SC2016 # run as it exits, in the shell that exits
  at_exit 'end_processes_below "$BASHPID"; remove_dead_sockets'
}

# A script runs as two shells: its top shell, which only waits, and its body, the whole script,
# which the top shell runs again in its background. `run_as_two_shells "$@"`, called at the script's
# top once it has sourced this library, makes the split: in the top shell it never returns, and ends
# as the script ends; in the body it returns, and the script's own words run there. Bash's own
# handling of Ctrl+C misses one that meets a command in the foreground just as it ends by itself,
# and can then run no trap at all; the top shell never has anything in its foreground, so its traps
# take every TERM, hangup and Ctrl+C, at any moment. It then stops the body where it stands, so that
# the script starts nothing more, ends all the script started, the body too, and ends as the signal
# says: status 143, 129 or 130. The body sets no trap for a signal, and a TERM or a hangup ends it
# at once (this bash can lose a trap whose signal comes as it runs a command substitution); what the
# body's exit list does (see at_exit), the top shell's end does too (the processes, the lock files),
# and the script's folder goes with the top shell alone. Where the body ends by itself, its exit
# list runs, and the top shell ends what the body left, removes the folder and ends with the body's
# status. The body, a background job, takes Ctrl+C ignored, and so does all it starts; env's
# --default-signal=INT gives a command Ctrl+C at its default. Ctrl+C ends a run's server at once,
# while the body runs on until it is stopped, telling of the failures the end causes, and bash of
# the jobs it ended ("Segmentation fault"): the body's standard error, where a script tells what
# failed, reaches the script's own through the top shell's forwarder, in the script's process group,
# which Ctrl+C or a signal to the group ends at once, and the top shell's end first; nothing written
# after the signal shows. The top shell runs no command substitution, nor a process substitution,
# once its traps are set: bash reads their words as it runs them.
run_as_two_shells() {
  local fields name script_clock script_deadline
  if [ -n "${SCRIPT_BODY_OF:-}" ]; then
    # A body whose top shell went before it started (a KILL) is no script's: it runs nothing.
    [ "$SCRIPT_BODY_OF" = "$PPID" ] && stat_of "$PPID" || exit 1
    unset SCRIPT_BODY_OF
    work_folder=${TMPDIR:-/tmp}/script-$PPID-${fields[19]}
    kept_folder=${SCRIPT_KEPT_AS:-}
    unset SCRIPT_KEPT_AS
    mark_processes_of_script
    exit_list_of_its_own
    return 0
  fi
  stat_of $$
  work_folder=${TMPDIR:-/tmp}/script-$$-${fields[19]}
  kept_folder=""
  if [ -n "${keep_failed_in:-}" ]; then
    printf -v kept_folder '%s/%s-%(%Y%m%d-%H%M%S)T-%s' "$keep_failed_in" "${0##*/}" -1 "$$"
  fi
  # Before the traps: a signal now ends the top shell at its default, and with it the watch's
  # pipe and the forwarder's only writers.
  watch_for_a_cut "STARTED_BY_SCRIPT_$$_${fields[19]}=1"
  exec {script_errors}> >(exec cat >&2 {script_watch}>&-)
  script_forwarder=$!
  # The top shell holds the pipe's other end too: once the forwarder has gone, a write there
  # waits as the end comes (a TERM ends it there), where it would take a SIGPIPE.
  exec {script_errors_kept}</dev/fd/"$script_errors"
  stat_of "$script_forwarder" || true
  script_forwarder_started=${fields[19]:-}
  script_body=""
  script_ends_by() {
    trap '' TERM HUP INT
    exec 2>/dev/null
    ! still_runs "$script_forwarder" "$script_forwarder_started" ||
      kill -KILL "$script_forwarder" || true
    [ -z "$script_body" ] || kill -STOP "$script_body" || true
    end_processes_below "$BASHPID"
    remove_dead_sockets
    # A script that tells how a signal stopped it (the test command does) defines script_stopped,
    # given the status, which runs here once nothing of the script runs.
    ! declare -F script_stopped >/dev/null || script_stopped "$1" || true
    exit "$1"
  }
  # The script's folder goes once nothing it started runs, whatever ended it.
  trap '[ ! -e "$work_folder" ] || rm -rf "$work_folder"' EXIT
  trap 'script_ends_by 143' TERM
  trap 'script_ends_by 129' HUP
  trap 'script_ends_by 130' INT
  mark_processes_of_script
  SCRIPT_BODY_OF=$$ SCRIPT_KEPT_AS=$kept_folder "$BASH" "$0" "$@" <&0 2>&"$script_errors" \
    {script_errors}>&- {script_errors_kept}<&- {script_watch}>&- &
  script_body=$!
  exec {script_errors}>&-
  script_status=0
  wait "$script_body" || script_status=$?
  body_status=$script_status
  # A signal while what the body left is ended still says how the script ended.
  trap 'script_status=143' TERM
  trap 'script_status=129' HUP
  trap 'script_status=130' INT
  end_processes_below "$BASHPID"
  remove_dead_sockets
  # Bounded by the clock: a busy machine takes tenths of a second over each look.
  now_into script_clock
  script_deadline=$((script_clock + processes_end_within * 1000000))
  while still_runs "$script_forwarder" "$script_forwarder_started"; do
    now_into script_clock
    [ "$script_clock" -lt "$script_deadline" ] || break
    nap 0.05
  done
  ! still_runs "$script_forwarder" "$script_forwarder_started" ||
    kill -KILL "$script_forwarder" 2>/dev/null || true
  if [ -e "$work_folder" ] && ! keep_work_folder "$body_status"; then
    rm -rf "$work_folder" &
    wait "$!" || wait "$!" || true
  fi
  exit "$script_status"
}

# A script that fails keeps its folder, with what its runs left there (their pictures of the
# screen, the game's and the compositor's logs, each run's steps.log), where the script's
# failure lines say (`kept_folder`, made by the top shell): in the folder `failed-script-runs`
# beside the GAME, which outlives TMPDIR (the test command's own folder, which its end removes),
# under the script's name, the time it started and its pid. A script given no GAME, one that
# passed or was skipped (status 77), or one that a signal ended, keeps nothing. Called by the
# top shell at its end, once nothing of the script runs, with the body's status; false where the
# folder is not kept (and is to go).
keep_work_folder() {
  [ -n "$kept_folder" ] && [ "$1" != 0 ] && [ "$1" != 77 ] || return 1
  { mkdir -p -- "${kept_folder%/*}" && mv -- "$work_folder" "$kept_folder"; } 2>/dev/null &
  if wait "$!" || wait "$!"; then
    echo "the failed run's folder is kept in $kept_folder" >&2
    return 0
  fi
  echo "the failed run's folder could not be kept in $kept_folder" >&2
  return 1
}

# Where the path $1, in the script's folder, lies once a failure has kept that folder, into
# `kept_at`; empty where nothing is kept.
kept_place() {
  kept_at=""
  [ -z "${kept_folder:-}" ] || kept_at=$kept_folder${1#"$work_folder"}
}

# Notes the step $*, with the time it was made, in the folder's steps.log (the run's own, where
# runs go side by side), for a failure's reader.
note_step() {
  local clock
  [ -n "${work:-}" ] && [ -d "$work" ] || return 0
  clock=$EPOCHREALTIME
  printf '%(%H:%M:%S)T.%s %s\n' "${clock%[.,]*}" "${clock: -6:3}" "$*" >>"$work/steps.log"
}

# A test script's start, its first words once it has sourced this library: `start_script USES
# "$@"`. Every script takes the three arguments that CTest gives each one, in its order: GAME,
# the built game; SOURCE_FOLDER, the source folder; HELPERS_FOLDER, the folder of the tests'
# built helper programs (build/tests, where destroy_window stands). USES names those the script
# uses, of `exe`, `src` and `helpers`: each one named must be given, and those before it in the
# order too, which hold their places; each one given must be what it says. Then the script runs as
# two shells (run_as_two_shells) in its own folder (make_work_folder) with `exe` (the game's full
# path), `src` (the folder as given) and `helpers` (the helpers' folder, in full) set for each one
# given. Given the wrong arguments, it says its usage in one line and ends with status 2.
start_script() {
  local uses=" $1 " names=(GAME SOURCE_FOLDER HELPERS_FOLDER) needed=0 usage="" why="" i
  shift
  [[ $uses != *" exe "* ]] || needed=1
  [[ $uses != *" src "* ]] || needed=2
  [[ $uses != *" helpers "* ]] || needed=3
  # The needed ones plain, the rest each in brackets within the one before.
  for ((i = 2; i >= 0; i--)); do
    if [ "$i" -lt "$needed" ]; then usage="${names[i]}${usage:+ $usage}"; else
      usage="[${names[i]}${usage:+ $usage}]"
    fi
  done
  # Checked in the top shell, its traps not set yet, and again in the body, which sets the names.
  if [ "$#" -gt 3 ]; then
    why="$# arguments, where it takes three at most"
  elif [ "$#" -lt "$needed" ]; then
    why="too few arguments"
  elif [ "$#" -ge 1 ] && ! { [ -f "$1" ] && [ -x "$1" ]; }; then
    why="the GAME $1 is no program"
  elif [ "$#" -ge 2 ] && [ ! -f "$2/build.sh" ]; then
    why="the SOURCE_FOLDER $2 holds no build.sh"
  elif [ "$#" -ge 3 ] && ! { [ -f "$3/destroy_window" ] && [ -x "$3/destroy_window" ]; }; then
    why="the HELPERS_FOLDER $3 holds no destroy_window"
  fi
  if [ -n "$why" ]; then
    echo "usage: bash $0 $usage ($why)" >&2
    exit 2
  fi
  # A failed run's folder is kept beside the GAME (see keep_work_folder).
  keep_failed_in=""
  [ "$#" -lt 1 ] || keep_failed_in=$(cd -- "$(dirname -- "$1")" 2>/dev/null && pwd -P)
  keep_failed_in=${keep_failed_in:+$keep_failed_in/failed-script-runs}
  run_as_two_shells "$@"
  make_work_folder
  [ "$#" -lt 1 ] || exe=$(readlink -f "$1")
  [ "$#" -lt 2 ] || src=$2
  [ "$#" -lt 3 ] || helpers=$(readlink -f "$3")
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
