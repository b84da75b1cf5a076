#!/usr/bin/env bash
# A signal ends a script that uses the library wherever it meets it. Stand-in scripts, side by
# side, start as the real ones do (the library, then a folder of their own, which their cleanup
# removes) and poll as they do, in loops of short commands and command substitutions, each with a
# child in its background that writes into the stand-in's folder as it takes its TERM, and a
# stand-in server that Ctrl+C ends at once, by a segmentation fault (as a compositor whose display
# goes), whose end the stand-in tells as a failure. Each takes Ctrl+C, an INT to its process
# group, at a moment of its own over its first second in the loop; others take Ctrl+C, a TERM to
# the script or a hangup to its group in their first tenth of a second, as they source the library
# or make their folder. Each must be gone within 5 s with the signal's status (130, 143 or 129),
# printing nothing (no failure, no word of bash's on the server's end, no word of its cleanup's),
# nothing it started running and no file of its left. Bash's own handling of Ctrl+C lets one or
# two of two hundred go by on a loaded machine, and the end of the stand-in server beats an end
# that does not first stop the script.
#   bash ctrl_c_never_missed.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
# Where env cannot start a script with Ctrl+C and the hangup at their defaults (this test may take
# them ignored: in a shell's background, under nohup), it ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script '' "$@"

lib=$(dirname "$(readlink -f "$0")")/lib

if ! env --default-signal=INT,HUP true 2>/dev/null; then
  echo "skipped: env cannot start a script with Ctrl+C and the hangup at their defaults"
  exit 77
fi

# The stand-in, its files in TMPDIR: its child's pid and start time in the file $1, once it polls.
cat >"$work/stand_in.sh" <<EOF
set -uo pipefail
. "$lib/processes.bash"
run_as_two_shells "\$@"
make_work_folder
child_file=\$1
env --default-signal=INT bash -c \\
  'trap "trap - SEGV; kill -SEGV \\\$\\\$" INT; while :; do sleep 1; done' &
server=\$!
(
  trap 'for i in \$(seq 100); do : >"\$work/written-\$i"; done; exit 0' TERM
  sleep 600 &
  wait
) &
fields=() name=""
stat_of "\$!"
echo "\$!:\${fields[19]}" >"\$child_file.new"
mv "\$child_file.new" "\$child_file"
while :; do
  for _ in \$(seq 3); do
    /bin/true
  done
  if ! kill -0 "\$server" 2>/dev/null; then
    echo "FAILED: the stand-in server went" >&2
    exit 1
  fi
done
EOF

# Seconds the stand-ins have to start polling, to end after the signal, and from there for what
# they started to go.
start_within=20
end_within=5
left_within=3
side_by_side=20

failed=0
fail() {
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

# The signals and when they come: Ctrl+C (an INT to the group) once the stand-ins poll, 0 to 1 s
# on; and in their first tenth of a second, 0 to 0.1 s after their start, Ctrl+C, a TERM to the
# script and a hangup to its group. Each with the status it must end with and its rounds.
cases=(
  "INT polling 130 12"
  "INT starting 130 4"
  "TERM starting 143 4"
  "HUP starting 129 4"
)
stand_ins=0
for case in "${cases[@]}"; do
  read -r signal when want rounds <<<"$case"
  said=${signal/INT/Ctrl+C}
  [ "$signal" = TERM ] && said="a TERM to the script"
  [ "$signal" = HUP ] && said="a hangup to its group"
  for round in $(seq "$rounds"); do
    pids=() jobs=() tokens=()
    for i in $(seq "$side_by_side"); do
      tokens[i]=$signal-$when-$round-$i
      mkdir "$work/tmp-${tokens[i]}"
      # Unreported: bash would tell of one that a hangup ends before its trap is set.
      start_unreported "$work/pid-${tokens[i]}" env --default-signal=INT,HUP \
        STAND_IN="$$-${tokens[i]}" TMPDIR="$work/tmp-${tokens[i]}" \
        setsid bash "$work/stand_in.sh" "$work/child-${tokens[i]}" \
        >"$work/out-${tokens[i]}" 2>&1 || { fail "stand-in ${tokens[i]} did not start"; exit 1; }
      pids[i]=$started_pid
      jobs[i]=$job
    done
    started=$(now)
    if [ "$when" != starting ]; then
      for i in $(seq "$side_by_side"); do
        written_in_time "$work/child-${tokens[i]}" "$started" ||
          fail "$said, stand-in ${tokens[i]}: it did not start polling within $start_within s"
      done
      moment() { echo "0.$((RANDOM % 10))$((RANDOM % 10))"; }
    else
      moment() { echo "0.0$((RANDOM % 10))"; }
    fi
    # Each takes its signal a moment of its own on, once its group is there.
    for i in $(seq "$side_by_side"); do
      (
        for _ in $(seq 200); do
          fields=() name=""
          stat_of "${pids[i]}" && [ "${fields[2]}" = "${pids[i]}" ] && break
          sleep 0.01
        done
        sleep "$(moment)"
        target=-${pids[i]}
        [ "$signal" = TERM ] && target=${pids[i]}
        kill -"$signal" -- "$target" || echo "the signal found nothing" >"$work/lost-${tokens[i]}"
      ) 2>/dev/null &
    done
    wait_from=$(now)
    for i in $(seq "$side_by_side"); do
      while kill -0 "${pids[i]}" 2>/dev/null &&
        [ $(($(now) - wait_from)) -lt $(((2 + end_within) * 1000000)) ]; do
        sleep 0.05
      done
      what="$said, stand-in ${tokens[i]}"
      if kill -0 "${pids[i]}" 2>/dev/null; then
        fail "$what: it still ran $end_within s after the signal:$(described "${pids[i]}")"
        kill -KILL -- "-${pids[i]}" 2>/dev/null
        wait "${jobs[i]}"
        continue
      fi
      wait "${jobs[i]}"
      status=$?
      [ ! -e "$work/lost-${tokens[i]}" ] || fail "$what: the signal found no process"
      [ "$status" = "$want" ] || fail "$what: it ended with status $status, not $want:" \
        "$(head -c 300 "$work/out-${tokens[i]}")"
      [ ! -s "$work/out-${tokens[i]}" ] ||
        fail "$what: it printed: $(head -c 300 "$work/out-${tokens[i]}")"
    done
    wait
    for i in $(seq "$side_by_side"); do
      what="$said, stand-in ${tokens[i]}"
      check_nothing_left "STAND_IN=$$-${tokens[i]}" "$work/tmp-${tokens[i]}"
    done
    stand_ins=$((stand_ins + side_by_side))
    rm -rf "$work"/tmp-* "$work"/out-* "$work"/child-* "$work"/lost-* "$work"/pid-*
  done
done

[ "$failed" = 0 ] || exit 1
echo "signal test passed: $stand_ins stand-ins, every one ended by its signal at once, leaving nothing"
