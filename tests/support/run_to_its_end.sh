#!/usr/bin/env bash
# Runs a test program and fails where it ended before its run's end: a test that ends the whole
# process midway (a signal taken for the end, an _exit with any status) must not pass, nor the
# tests it left unrun. The test framework makes the file that TEST_PREMATURE_EXIT_FILE names as
# its run starts and removes it as the run ends.
#   bash run_to_its_end.sh PROGRAM [ARGUMENT...]
set -u
# The test programs draw on SDL's dummy driver, and those that need a window system make their
# own: the desktop the tests run from is none of theirs. Left its DISPLAY, SDL's start has the
# message bus library, where no session bus runs, start one on that display, which outlives the
# tests there.
unset DISPLAY WAYLAND_DISPLAY
# A signal that ends the run (Ctrl+C, or the end of the test command that runs it) ends this
# script with it, and the file goes too. The file's name is set before the file is made, by the
# shell alone, so that no signal comes between the two; a file of that name is left only by a
# process that had this pid and has gone.
mark=${TMPDIR:-/tmp}/test-run.$$
trap 'rm -f "$mark"; exit 129' HUP
trap 'rm -f "$mark"; exit 130' INT
trap 'rm -f "$mark"; exit 143' TERM
: >"$mark" || exit 1
TEST_PREMATURE_EXIT_FILE=$mark "$@"
status=$?
if [ -e "$mark" ]; then
  rm -f "$mark"
  echo "FAILED: ${1##*/} ended before its run's end, with status $status" >&2
  [ "$status" != 0 ] || status=1
fi
exit "$status"
