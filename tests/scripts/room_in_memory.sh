#!/usr/bin/env bash
# A run of the scripts that play side by side starts only where the machine has room in memory
# for it (lib/memory_room.py), against a stand-in for /proc/meminfo that tells the memory
# available, so that the claims of the machine's real runs, made against the real one, count for
# nothing here. Each case starts runs (shells that claim room, then hold it) at once:
# - room for one run of 600 MB beside a reserve of 1000 MB, five runs claiming at once: one has
#   room, and the four others, which read the same memory available, none within their 3 s, each
#   saying so: with the figures (the 600 MB that the first may yet take, since it holds almost
#   none of it yet), or that another looked for room all that time;
# - room for two such runs: two of five have room;
# - runs of 4 MB, room for one: a run that holds all of its need (its shell and its claim's holder
#   hold more than that) takes nothing more from what is available, and all five have room;
# - a run waiting for room gets it once the run that held it is KILLed (its claim goes with it,
#   and leaves no file).
# After each case no claim of the stand-in's stands, nor a file in the script's TMPDIR.
#   bash room_in_memory.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
set -uo pipefail
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
start_script '' "$@"
require() { command -v "$1" >/dev/null || { echo "skipped: $1 is not installed"; exit 77; }; }
require python3

memory_room=$(dirname "$(readlink -f "$0")")/lib/memory_room.py
# Deep in folders, as the test's own folder may be: the claims' names hold no path.
meminfo=$work/$(printf 'deep%.0s' $(seq 30))/meminfo
mkdir -p "${meminfo%/*}"
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}
# The stand-in's memory available: $1 MB.
available() { printf 'MemTotal: 8000000 kB\nMemAvailable: %d kB\n' $(($1 * 1024)) >"$meminfo"; }
# The claims against the stand-in that stand.
claims() {
  grep -c "@empires-test-run $(printf %s "$meminfo" | sha1sum | cut -c1-16) " /proc/net/unix
}

# A run, named $1, of $2 MB that waits $3 s at most for room: what the look for room said goes
# into $work/$1.said, and the run's shell stays, holding its room, until it is ended.
run() {
  (
    exec {room}< <(exec python3 "$memory_room" "$2" 1000 "$3" "$meminfo")
    read -r said <&"$room"
    exec {room}<&-
    echo "${said:-nothing}" >"$work/$1.said"
    exec sleep 600
  ) &
  shells+=($!)
  # Its end, by the KILL below, goes untold.
  disown
}
# Until every run named $@ has said what it found; 30 s at most.
all_said() {
  local name
  for _ in $(seq 150); do
    for name in "$@"; do [ -f "$work/$name.said" ] || { sleep 0.2 && continue 2; }; done
    return 0
  done
  return 1
}
# Ends the case's runs and checks that nothing of them stands.
end_case() {
  [ "${#shells[@]}" = 0 ] || kill -KILL "${shells[@]}" 2>/dev/null
  shells=()
  # A claim's holder sees its run's shell go within half a second.
  for _ in $(seq 50); do [ "$(claims)" = 0 ] && break; sleep 0.1; done
  [ "$(claims)" = 0 ] || fail "$1: $(claims) claims stood after their runs had gone"
  rm -f "$work"/*.said
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: files left in TMPDIR: $(ls -A "$TMPDIR")"
}

# The cases: their name, the memory available (MB), each run's need (MB) and the runs that have
# room of the five.
cases=("one_run_fits 1700 600 1" "two_runs_fit 2300 600 2" "grown_runs_take_nothing_more 1006 4 5")
shells=()
for line in "${cases[@]}"; do
  read -r name memory need fit <<<"$line"
  available "$memory"
  for i in 1 2 3 4 5; do run "r$i" "$need" 3; done
  if ! all_said r1 r2 r3 r4 r5; then
    fail "$name: not every run said within 30 s whether it had room"
  else
    got=$(cat "$work"/r?.said | grep -cx room)
    [ "$got" = "$fit" ] || fail "$name: $got of five runs had room, where $fit should"
    # Each says why: the one that looked last with the figures, the others that it held the look.
    if [ "$fit" != 5 ]; then
      said=$(grep -vhx room "$work"/r?.said | grep -v ' holding the lock on ' | head -n 1)
      [[ $said == "no room in memory for the run within 3 s: $memory MB available, of which "* ]] &&
        [[ $said == *" that started may yet take "*", where the run needs $need MB and 1000 MB must \
stay free" ]] || fail "$name: the run without room that looked said: ${said:-nothing}"
      said=$(grep -vhx room "$work"/r?.said | grep -v ' MB must stay free$' | head -n 1)
      [[ -z $said || $said == "no room in memory for the run within 3 s: other runs looked for \
room all that time, holding the lock on $meminfo" ]] || fail "$name: a run without room said: $said"
    fi
  fi
  end_case "$name"
done

# The room of a run that is KILLed goes to the run waiting for it.
available 1700
run first 600 3
all_said first || fail "the first run never said whether it had room"
run second 600 30
kill -KILL "${shells[0]}"
all_said second || fail "the second run never said whether it had room, the first gone"
[ "$(cat "$work/second.said" 2>/dev/null)" = room ] ||
  fail "once the first run was KILLed, the second said: $(cat "$work/second.said" 2>/dev/null)"
end_case "a KILLed run's room"

[ "$failed" = 0 ] || exit 1
echo "room in memory test passed: ${#cases[@]} cases and a KILLed run's room"
