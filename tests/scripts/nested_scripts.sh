#!/usr/bin/env bash
# Scripts started by scripts: where a KILL ends the inner ones before their cleanup runs (as a
# time limit sends), what the innermost started (a child, and a server in a session of its own)
# has lost its parent, and the outer script's cleanup must still end it, whether the outer ends
# by itself once its inner script has gone or by a TERM. Stand-in scripts, using the library as
# the real ones do, two and three deep; the inner ones are KILLed at once, or one by one from the
# outermost down (each then left to pid 1 before its own KILL).
#   bash nested_scripts.sh [EXECUTABLE SOURCE_DIR DESTROY_WINDOW] (none of them used)
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"
# shellcheck source=lib/left_behind.bash
. "$scripts_library/left_behind.bash"

make_work_folder
lib=$(dirname "$(readlink -f "$0")")/lib

# Everything the stand-ins started is recorded, so that what one of them leaves goes even where
# no cleanup found it.
recorded() { cat "$work"/case-*/started 2>/dev/null; }
cleanup() {
  local entry
  end_processes_below "$BASHPID"
  for entry in $(recorded); do
    still_runs "${entry%:*}" "${entry#*:}" && kill -KILL "${entry%:*}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  hold_if_ending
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
trap 'end_processes_below "\$BASHPID"' EXIT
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

cases=0
for nesting in "2 at_once" "3 at_once" "3 down_from_the_outermost"; do
  for how in by_itself TERM; do
    # shellcheck disable=SC2086
    nested_case $nesting "$how"
    cases=$((cases + 1))
  done
done

[ "$failed" = 0 ] || exit 1
echo "nested scripts test passed: $cases cases"
