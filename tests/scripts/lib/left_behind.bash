# What the tests of the scripts' own end share: what a script under test left running, found by a
# mark in its environment, and what it left in its folder. For a script that defines `fail`.

# shellcheck source=lib/processes.bash
. "${BASH_SOURCE[0]%/*}/processes.bash"

# The processes whose environment holds a variable that the pattern $1 (grep's basic expression,
# `NAME=value`) matches whole, into the array `marked`.
find_marked() {
  local file pid
  marked=()
  for file in $(grep -lzsx -- "$1" /proc/[0-9]*/environ); do
    pid=${file#/proc/}
    marked+=("${pid%/environ}")
  done
}

# The processes $@, a line each: the pid and the command line.
process_lines() {
  local pid
  for pid in "$@"; do
    printf '\n  %s %s' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

# Fails, as `what` names the run, where a process marked as the pattern $1 says still runs
# `left_within` seconds on (it then takes a KILL), or where the folder $2 (its TMPDIR) or $3 (its
# HOME, where given) holds anything.
check_nothing_left() {
  local try files
  for ((try = 0; try < left_within * 10; try++)); do
    find_marked "$1"
    [ "${#marked[@]}" = 0 ] && break
    sleep 0.1
  done
  if [ "${#marked[@]}" -gt 0 ]; then
    fail "$what: $left_within s after its end it left running:" "$(process_lines "${marked[@]}")"
    kill -KILL "${marked[@]}" 2>/dev/null
  fi
  files=$(ls -A "$2")
  [ -z "$files" ] || fail "$what: it left its files in its TMPDIR: $files"
  [ -z "${3:-}" ] || files=$(ls -A "$3")
  [ -z "${3:-}" ] || [ -z "$files" ] || fail "$what: it left files in its HOME: $files"
}

# The sockets in /tmp, by path, into the associative array `tmp_sockets`: what a program that
# makes its socket in /tmp whatever TMPDIR says (a message bus) leaves there where an end KILLs it.
# (An X server's in /tmp/.X11-unix are known by the server that bound them.)
sockets_in_tmp() {
  local path
  tmp_sockets=()
  for path in /tmp/* /tmp/.[!.]*; do
    [ ! -S "$path" ] || tmp_sockets[$path]=1
  done
}
# Fails, as $1 names the run, for each socket of this user's in /tmp that was not there as
# sockets_in_tmp last looked, into `tmp_sockets_before`, and where nothing listens now. It is left
# for good, whoever left it: another run's, which this one cannot tell from its own, is not
# removed.
no_socket_left_in_tmp() {
  local path
  local -A tmp_sockets=()
  sockets_in_tmp
  for path in "${!tmp_sockets[@]}"; do
    [ -z "${tmp_sockets_before[$path]:-}" ] && [ -O "$path" ] && ! listened_at "$path" || continue
    fail "$1: a socket with nothing listening was left in /tmp: $path"
  done
}

# Starts the command $2... in the background, as the job of a subshell that only waits for it and
# ends with its status, its pid into `started_pid`, its start time into `started_start` (a look at
# the command gives both to still_runs: once it has gone, its pid soon names another process on a
# busy machine) and the subshell's pid, for `wait`, into `job`. A signal that ends the command at
# its default, as the tests mean to at its first moment (before a script's trap is set), would
# have this shell print bash's word on its job ("Hangup") as it next runs a command; so the
# subshell's own standard error goes nowhere, where the command's is this shell's. The subshell
# writes the command's pid and start into the file $1, which this one reads; false where it never
# came, within 10 s. As it ends it writes the command's status into $1.status (see
# started_status).
start_unreported() {
  local file=$1 clock deadline
  shift
  rm -f "$file" "$file.status"
  (
    exec 3>&2 2>/dev/null
    "$@" 2>&3 3>&- &
    fields=() name=""
    stat_of "$!" || true
    echo "$! ${fields[19]:-}" >"$file"
    exec 3>&-
    wait "$!"
    status=$?
    echo "$status" >"$file.status"
    exit "$status"
  ) &
  job=$!
  now_into clock
  deadline=$((clock + 10000000))
  until { read -r started_pid started_start <"$file"; } 2>/dev/null; do
    now_into clock
    [ "$clock" -lt "$deadline" ] || return 1
    sleep 0.01
  done
}

# Waits for the job $2 of start_unreported (its file $1) and sets `status`, the command's: bash
# forgets an ended child's status where another child of its takes the pid, as on a busy machine
# one soon does, and then says the job is none of its, so the subshell's own word, in $1.status,
# stands where it wrote one.
started_status() {
  status=0
  wait "$2" 2>/dev/null || status=$?
  [ ! -s "$1.status" ] || read -r status <"$1.status"
}
