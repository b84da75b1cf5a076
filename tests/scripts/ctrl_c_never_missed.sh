#!/usr/bin/env bash
# Ctrl+C ends a script that uses the library wherever it meets it. Stand-in scripts, side by side,
# poll as the real ones do, in loops of short commands and command substitutions, each with a
# child in its background; each takes Ctrl+C, an INT to its process group, at a moment of its own
# over its first second in the loop, and must end by its trap (the child gone with it, status
# 130) within 5 s. Bash's own handling of Ctrl+C lets one or two of these two hundred go by on a
# loaded machine.
#   bash ctrl_c_never_missed.sh [EXECUTABLE SOURCE_DIR DESTROY_WINDOW] (none of them used)
# Where env cannot start a script with Ctrl+C at its default, it ends with status 77 (skipped).
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"

work=$(mktemp -d)
lib=$(dirname "$(readlink -f "$0")")/lib
cleanup() {
  end_processes_below "$BASHPID"
  rm -rf "$work"
}
trap cleanup EXIT

if ! env --default-signal=INT true 2>/dev/null; then
  echo "skipped: env cannot start a script with Ctrl+C at its default"
  exit 77
fi

# The stand-in: its child's pid and start time in the file $1, once it polls.
cat >"$work/stand_in.sh" <<EOF
set -uo pipefail
. "$lib/processes.bash"
trap 'end_processes_below "\$BASHPID"' EXIT
sleep 600 &
fields=() name=""
stat_of "\$!"
echo "\$!:\${fields[19]}" >"\$1.new"
mv "\$1.new" "\$1"
while :; do
  for _ in \$(seq 3); do
    /bin/true
  done
done
EOF

# Seconds the stand-ins have to start polling, and to end after Ctrl+C.
start_within=20
end_within=5
rounds=10
side_by_side=20

failed=0
fail() {
  hold_if_ending
  echo "FAILED: $*" >&2
  failed=1
}

# Waits until the file $1 is there, at most start_within seconds from the time $2.
written_in_time() {
  while [ ! -s "$1" ]; do
    [ $(($(now) - $2)) -lt $((start_within * 1000000)) ] || return 1
    sleep 0.05
  done
}

# The process $1 and every process below it, a line each: the pid, the state, the signals it
# blocks and the command line.
described() {
  local pid below started named fields name blocked
  processes_below "$1"
  for pid in "$1" ${below[@]+"${below[@]}"}; do
    stat_of "$pid" || continue
    blocked=$(grep -s '^SigBlk' "/proc/$pid/status")
    printf '\n  %s %s %s %s' "$pid" "${fields[0]}" "${blocked//[[:space:]]/}" \
      "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

for round in $(seq "$rounds"); do
  pids=()
  for i in $(seq "$side_by_side"); do
    env --default-signal=INT setsid bash "$work/stand_in.sh" "$work/child-$round-$i" \
      >"$work/out-$round-$i" 2>&1 &
    pids[i]=$!
  done
  started=$(now)
  for i in $(seq "$side_by_side"); do
    written_in_time "$work/child-$round-$i" "$started" ||
      fail "round $round, stand-in $i: it did not start polling within $start_within s"
  done
  # Each takes its Ctrl+C a moment of its own on, 0 to 1 s after all poll.
  for i in $(seq "$side_by_side"); do
    (sleep "0.$((RANDOM % 10))$((RANDOM % 10))" && kill -INT -- "-${pids[i]}") 2>/dev/null &
  done
  wait_from=$(now)
  for i in $(seq "$side_by_side"); do
    while kill -0 "${pids[i]}" 2>/dev/null &&
      [ $(($(now) - wait_from)) -lt $(((1 + end_within) * 1000000)) ]; do
      sleep 0.05
    done
    what="round $round, stand-in $i"
    if kill -0 "${pids[i]}" 2>/dev/null; then
      fail "$what: it still ran $end_within s after its Ctrl+C:$(described "${pids[i]}")"
      kill -KILL -- "-${pids[i]}" 2>/dev/null
      wait "${pids[i]}" 2>/dev/null
      continue
    fi
    wait "${pids[i]}"
    status=$?
    [ "$status" = 130 ] || fail "$what: it ended with status $status, not 130:" \
      "$(head -c 300 "$work/out-$round-$i")"
    entry=$(cat "$work/child-$round-$i" 2>/dev/null)
    if [ -n "$entry" ] && still_runs "${entry%:*}" "${entry#*:}"; then
      fail "$what: its trap did not run: its child was left running"
      kill -KILL "${entry%:*}" 2>/dev/null
    fi
  done
  wait
done

[ "$failed" = 0 ] || exit 1
echo "Ctrl+C test passed: $((rounds * side_by_side)) stand-ins, every one ended by its trap"
