#!/usr/bin/env bash
# A script's body asks whether its top shell is ending before it tells of a failure, from the top
# shell's line of ignored signals in /proc. Read a line at a time, that file is made anew for each
# line, and a line comes cut where the process changed in between (about one read in two hundred
# of a shell that forks as it waits): the body then took an ending script for a live one and told
# of a failure its end caused. A stand-in top shell that ignores a hangup and Ctrl+C, as an
# ending one does (a TERM still ends it), forking all the while, must be read as ending at every
# look.
#   bash ending_seen_whole.sh [EXECUTABLE SOURCE_DIR DESTROY_WINDOW] (none of them used)
set -uo pipefail
# The scripts' library before anything else: a signal ends the script at any moment of it.
# shellcheck source=lib/processes.bash
. "${0%"${0##*/}"}lib/processes.bash"

trap 'end_processes_below "$BASHPID"' EXIT

looks=2000

bash -c 'trap "" HUP INT; while :; do x=$(seq 100); sleep 0.01; done' &
ending=$!
fields=() name=""
stat_of "$ending"
answers=$(
  script_top=$ending script_top_started=${fields[19]} script_top_ignores=0
  for ((look = 0; look < looks; look++)); do
    how=0
    script_ending || how=$?
    echo "$how"
  done | sort | uniq -c | tr -s ' \n' '  '
)
if [ "$answers" != " $looks 0 " ]; then
  hold_if_ending
  echo "FAILED: a top shell ending was not always read as ending; answers (count, answer):$answers" >&2
  exit 1
fi
echo "ending test passed: $looks looks at an ending top shell, each read as ending"
