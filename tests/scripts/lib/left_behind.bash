# What the tests of the scripts' own end share: what a script under test left running, found by a
# mark in its environment, and what it left in its folder. Sourced after processes.bash by a
# script that defines `fail`.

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
# `left_within` seconds on (it then takes a KILL), or where the folder $2 holds anything.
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
}
