#!/usr/bin/env bash
# A script cut at its time limit leaves nothing: close_after_alt_enter.sh (six X servers side by
# side, a window manager and a game on each) is KILLed with every process of its tree at once, as
# CTest ends a test at its time limit (each process stopped first, so that none starts another,
# then all KILLed together), while its servers start and once its games play. Within 30 s nothing
# of it may run, its TMPDIR (a folder of the case's own) must be empty, and no lock file in /tmp
# nor socket in /tmp/.X11-unix of a server it started may stand (those whose number another
# server holds again since are that one's).
#   bash scripts_cut_at_their_limit.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe' "$@"
# The tools of the script it cuts.
require_tools Xvfb xdotool xwininfo xdpyinfo xprop import convert openbox python3

cut=$(dirname "$(readlink -f "$0")")/close_after_alt_enter.sh
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# Every process of the tree below the process $1, itself among them, into `tree`, from the
# kernel's lists of each one's children.
tree_of() {
  local queue=("$1") pid file kids
  tree=()
  while [ "${#queue[@]}" -gt 0 ]; do
    pid=${queue[0]}
    queue=("${queue[@]:1}")
    tree+=("$pid")
    for file in /proc/"$pid"/task/*/children; do
      kids=()
      { read -r -a kids <"$file"; } 2>/dev/null || true
      queue+=(${kids[@]+"${kids[@]}"})
    done
  done
}

# As CTest ends a test at its limit: every process below the process $1, and $1 itself, stopped
# until no new one comes (a stop takes effect as the process next runs), then all KILLed at once.
kill_tree() {
  local count=-1
  for _ in $(seq 50); do
    tree_of "$1"
    kill -STOP "${tree[@]}" 2>/dev/null
    [ "${#tree[@]}" != "$count" ] || break
    count=${#tree[@]}
    sleep 0.1
  done
  kill -KILL "${tree[@]}" 2>/dev/null
}

# Whether a process of the tree below $1 is named $2.
runs_below() {
  local pid fields name
  tree_of "$1"
  for pid in "${tree[@]}"; do
    stat_of "$pid" && [ "$name" = "$2" ] && return 0
  done
  return 1
}

# What of the servers noted in the file $1 (pid, start time and number a line) is left, into
# `left`: the lock file that holds a server's pid, and a socket at a noted number that was not
# there as the script started (`sockets_before`) where nothing listens and no lock file holds
# another live process's pid (another server holds the number now).
server_files_left() {
  local pid number held socket fields name
  local -A files=()
  while read -r pid _ number; do
    held=""
    { read -r held <"/tmp/.X$number-lock"; } 2>/dev/null || true
    [ "$held" != "$pid" ] || files[/tmp/.X$number-lock]=1
    socket=/tmp/.X11-unix/X$number
    [ -S "$socket" ] && [ -z "${sockets_before[$socket]:-}" ] || continue
    { [ -z "$held" ] || [ "$held" = "$pid" ] || ! stat_of "$held"; } && ! listened_at "$socket" &&
      files[$socket]=1
  done <"$1"
  left=("${!files[@]}")
}

# One case: the script cut at the moment $1 names (`starting`: once its first server has noted
# itself; `playing`: once a game runs), in the folder $work/$1, its TMPDIR.
cut_case() {
  local moment=$1 folder=$work/$1 script mark fields name clock deadline noted="" files file
  local -A sockets_before=()
  mkdir "$folder" "$folder/tmp"
  for file in /tmp/.X11-unix/X*; do sockets_before[$file]=1; done
  # Started so that no word of bash's on the KILLed job shows.
  TMPDIR=$folder/tmp start_unreported "$folder/pid" bash "$cut" "$exe" >"$folder/out" 2>&1 ||
    { fail "cut $moment: the script did not start"; return; }
  script=$started_pid
  stat_of "$script"
  mark="STARTED_BY_SCRIPT_${script}_${fields[19]}=1"
  # Each of its runs first waits for room in memory (side_by_side.bash's room_within, ten
  # minutes at most) where the machine is short of it: two minutes more to get there.
  now_into clock
  deadline=$((clock + (600 + 120) * 1000000))
  while [ "$clock" -lt "$deadline" ] && still_runs "$script"; do
    noted=$(echo "$folder"/tmp/script-*/x-servers)
    if [ -s "$noted" ]; then
      [ "$moment" = starting ] && break
      runs_below "$script" "${exe##*/}" && break
    fi
    sleep 0.05
    now_into clock
  done
  if ! still_runs "$script"; then
    fail "cut $moment: the script ended before it got there: $(tail -n 8 "$folder/out")"
    return
  elif [ ! -s "$noted" ]; then
    fail "cut $moment: the script never got there within 720 s: $(tail -n 8 "$folder/out")"
    return
  fi
  kill_tree "$script"
  # Read as the KILL lands: a server noted by then is the script's too.
  cp "$noted" "$folder/servers" 2>/dev/null
  wait "$job" 2>/dev/null
  now_into clock
  deadline=$((clock + 30000000))
  while :; do
    find_marked "$mark"
    server_files_left "$folder/servers"
    files=$(ls -A "$folder/tmp")
    [ "${#marked[@]}" = 0 ] && [ "${#left[@]}" = 0 ] && [ -z "$files" ] && break
    now_into clock
    if [ "$clock" -ge "$deadline" ]; then
      [ "${#marked[@]}" = 0 ] ||
        fail "cut $moment: 30 s after the KILL it still ran:" "$(process_lines "${marked[@]}")"
      kill -KILL "${marked[@]}" 2>/dev/null
      [ "${#left[@]}" = 0 ] ||
        fail "cut $moment: 30 s after the KILL its servers' files stood: ${left[*]}"
      [ -z "$files" ] || fail "cut $moment: 30 s after the KILL its TMPDIR held: $files"
      return
    fi
    sleep 0.2
  done
  echo "cut $moment: nothing left, of its X servers started: $(wc -l <"$folder/servers")"
}

cut_case starting
cut_case playing
[ "$failed" = 0 ] || exit 1
echo "scripts cut at their limit test passed: 2 cuts, nothing left"
