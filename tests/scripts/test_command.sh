#!/usr/bin/env bash
# `bash build.sh test` on a copy of the script, with stand-ins for cmake, ctest and the rest that
# fail the steps each case names: every build's tests must run to their end whatever the others
# did (a window device's run that never ends failing by its bound, saying so), each build's
# result must show, each step's summary must name each skipped test with its reason, the end
# must name each failed test with its own reason, whatever it printed (a test that failed by its
# exit status alone with that status and its last lines, the window device's run by the program's
# name where its tests all passed), and nothing a developer must read past (the passing tests'
# lines and bash's job lines stay in the logs), the command must fail where any step failed, and
# where it ends early (a configure step's error; a TERM, a hangup or Ctrl+C, during a build step
# too) nothing it started may be left, the plain tests run in the background among them (nor a
# test run's mark, where ctest KILLs a run and starts another as the end reaches it), and a signal
# must end it within 10 s, its last line saying that the tests were stopped, by which signal and
# during which step; a hangup to its group at moments over its first half second must end it with
# status 129, leaving nothing, and saying nothing or that line. In a terminal, started from an interactive shell there, Ctrl+Z must stop the command
# and every step, `fg` take it to its end and a TERM end it, and under stty tostop it must run to
# its end.
#   bash test_command.sh GAME SOURCE_FOLDER [HELPERS_FOLDER]
# (the GAME only holds its place: it runs stand-ins)
# Where env cannot start the command with Ctrl+C at its default, or script (which gives the
# command a terminal) is missing, the other cases still run and it ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script 'src' "$@"

script="" job=""

# One stand-in for every tool the script calls, by the name it is called by. It notes each step in
# $STUB_CALLS and fails those $STUB_FAIL names (a comma between two); the test program ends before
# its run's end, with status 0, where $STUB_CUT names it, reaches its run's end, every test passed,
# and exits with status 7 where $STUB_LATE names it, and never ends where $STUB_HANG names it
# (where $STUB_BOUND gives the case's copy of the script a bound of its own for that run). Where
# $STUB_HOLD names a folder, the plain
# tests' ctest notes its pid there and holds, a test of its running, and a step that fails first
# waits until it does; the step that $STUB_HOLD_STEP names notes its name there and holds as a build
# does, its work in its foreground. A step holds until the case lets it go (the file go in that
# folder), a minute at most, and a held step that takes a TERM notes its name in the folder's file
# terms. Where $STUB_RUNS is set too, the held ctest runs a test of its own through
# run_to_its_end.sh (its mark made before the ctest holds), and, taking a TERM, KILLs it and starts
# another, as a ctest that ends its tests and starts the next. A ctest that passes ends with ctest's
# count of the tests passed and the time summaries after it, and lists two tests that it skipped, a
# test that the framework skipped and a script that said why it skipped, whose reasons stand in
# its record of every test's output (Testing/Temporary/LastTest.log), beside a test that passed;
# the test program, as its test framework does, removes the file that TEST_PREMATURE_EXIT_FILE
# names once its run has ended, and where it passes ends with the framework's count of its run,
# one test of it skipped with the framework's message.
mkdir -p "$work/bin"
cat >"$work/bin/stub" <<'EOF'
#!/usr/bin/env bash
hold() {
  for _ in $(seq 600); do
    [ -e "$STUB_HOLD/go" ] && return
    sleep 0.1
  done
}
# A failing run's output, as ctest and the test framework give it, in the tree $1: among passing
# tests' lines, a script that fails (its bash's lines on the jobs it killed before its FAILED
# line), a test's failure message with its framework's count of its program's run (which is
# no count of the tree's), and four that fail with none of the lines a reason is known by: a
# test whose run passed and whose process then failed at its exit (the leak checker's fatal
# error), a script ended by its time limit midway through its rounds, a test that crashed
# printing nothing, one whose game ended its process midway, of which run_to_its_end.sh
# tells only the status, and one whose run passed and whose process then exited with status 7
# (run_to_its_end.sh runs it, the stand-in test_e2e); the window device's run has one failed test
# and one that a sanitizer ends midway.
failing_run() {
  if [ "$step" = test_platform ]; then
    cat <<OUT
Running main() from gmock_main.cc
[ RUN      ] SdlWindow.Opens
[       OK ] SdlWindow.Opens (3 ms)
[ RUN      ] SdlWindow.Closes
/src/tests/platform/sdl_window_test.cpp:7: Failure
Value of: closed (tree $1)
[  FAILED  ] SdlWindow.Closes (1 ms)
[ RUN      ] SdlWindow.Races
WARNING: ThreadSanitizer: data race (pid=4242)
SUMMARY: ThreadSanitizer: data race sdl_window.cpp:12 in race (tree $1)
FAILED: test_platform ended before its run's end, with status 66
OUT
    return
  fi
  cat <<OUT
Test project $PWD
    Start 1: Suite.Passes
    Start 2: script_display_loss
1/8 Test #1: Suite.Passes .....................   Passed    0.01 sec
    Start 3: Suite.Fails
2/8 Test #2: script_display_loss ..............***Failed   12.00 sec
a run's line (tree $1)
display_loss.sh: line 40:  1234 Killed                  "\$1" \$line "\$i"
display_loss.sh: line 41:  1235 Terminated              sleep 30
display_loss.sh: line 42:  1236 Hangup                  sleep 30
FAILED: test_game_at_once: the game was still there 5 s after its display was lost (tree $1)
  game: the game's last words (tree $1)
3/8 Test #3: Suite.Fails ......................***Failed    0.02 sec
Running main() from gmock_main.cc
Note: Google Test filter = Suite.Fails
[==========] Running 1 test from 1 test suite.
[----------] Global test environment set-up.
[----------] 1 test from Suite
[ RUN      ] Suite.Fails
/src/tests/suite_test.cpp:42: Failure
Expected equality of these values (tree $1)
[  FAILED  ] Suite.Fails (0 ms)
[----------] 1 test from Suite (0 ms total)

[----------] Global test environment tear-down
[==========] 1 test from 1 test suite ran. (0 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Suite.Fails

 1 FAILED TEST
    Start 4: WaylandWindow.Moves
    Start 5: script_rounds
    Start 6: Suite.Crashes
4/8 Test #4: WaylandWindow.Moves ..............***Failed    5.30 sec
Running main() from gmock_main.cc
Note: Google Test filter = WaylandWindow.Moves
[==========] Running 1 test from 1 test suite.
[----------] Global test environment set-up.
[----------] 1 test from WaylandWindow
[ RUN      ] WaylandWindow.Moves
[       OK ] WaylandWindow.Moves (5210 ms)
[----------] 1 test from WaylandWindow (5210 ms total)

[----------] Global test environment tear-down
[==========] 1 test from 1 test suite ran. (5210 ms total)
[  PASSED  ] 1 test.
Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7e00 (tree $1)
==4243==LeakSanitizer has encountered a fatal error.
==4243==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4243==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
5/8 Test #5: script_rounds ....................***Timeout 900.00 sec
$(for i in $(seq 10); do echo "round $i of 10 (tree $1)"; done)
6/8 Test #6: Suite.Crashes ....................***Exception: SegFault  0.01 sec
    Start 7: WaylandWindow.Ends
7/8 Test #7: WaylandWindow.Ends ...............***Failed    2.10 sec
[ RUN      ] WaylandWindow.Ends
the display did not answer: the game ends (tree $1)
FAILED: test_platform ended before its run's end, with status 0
    Start 8: Game.EndsLate
8/8 Test #8: Game.EndsLate ....................***Failed    0.05 sec
$(bash ../tests/support/run_to_its_end.sh "${0%/*}/test_e2e" --gtest_filter=Game.EndsLate 2>&1)

12% tests passed, 7 tests failed out of 8

Total Test time (real) = 900.41 sec

The following tests FAILED:
	  2 - script_display_loss (Failed)
	  3 - Suite.Fails (Failed)
	  4 - WaylandWindow.Moves (Failed)
	  5 - script_rounds (Timeout)
	  6 - Suite.Crashes (SEGFAULT)
	  7 - WaylandWindow.Ends (Failed)
	  8 - Game.EndsLate (Failed)
Errors while running CTest
OUT
}
# A test program's run whose test $1 passed, as the test framework gives it.
passing_run() {
  local suite=${1%%.*}
  cat <<OUT
Running main() from gmock_main.cc
Note: Google Test filter = $1
[==========] Running 1 test from 1 test suite.
[----------] Global test environment set-up.
[----------] 1 test from $suite
[ RUN      ] $1
[       OK ] $1 (12 ms)
[----------] 1 test from $suite (12 ms total)

[----------] Global test environment tear-down
[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 1 test.
OUT
}
case ${0##*/} in
  test_e2e)
    passing_run "${1#--gtest_filter=}"
    rm -f "${TEST_PREMATURE_EXIT_FILE:-}"
    exit 7
    ;;
  dpkg-query) echo "install ok installed" && exit 0 ;;
  # The plain build's record of what the compiler took in: the window system's header where the
  # window device takes it in alone; where $STUB_DEPS says `shared`, also in one of its shared
  # files, through a header of X's side, and where it says `none`, no record at all. Asked for a
  # file's compiler command, it gives one that tells the tree of includes as the compiler's -H
  # does, on its standard error.
  ninja)
    if [ "$4" = commands ]; then
      printf '%s\n' "printf '%s\\n' '. $PWD/src/platform/sdl/window_side.h' \
'.. $PWD/src/platform/sdl/x/x_side.h' '... /usr/include/X11/Xlib.h' >&2 #"
      exit 0
    fi
    [ "${STUB_DEPS:-}" = none ] && exit 0
    printf '%s\n' "CMakeFiles/platform_sdl.dir/src/platform/sdl/window_system.cpp.o: #deps 1," \
      "    /usr/include/SDL2/SDL_syswm.h"
    [ "${STUB_DEPS:-}" = shared ] &&
      printf '%s\n' "CMakeFiles/platform_sdl.dir/src/platform/sdl/window_side.cpp.o: #deps 2," \
        "    $PWD/src/platform/sdl/x/x_side.h" "    /usr/include/X11/Xlib.h"
    exit 0
    ;;
  nproc) echo 2 && exit 0 ;;
  cmake)
    if [ "$1" = --build ]; then
      step="build $2"
    else
      step="configure $4"
      mkdir -p "$4"
    fi
    ;;
  ctest) step="ctest ${PWD##*/}" ;;
  test_platform) step=test_platform ;;
esac
echo "$step" >>"$STUB_CALLS"
if [ -n "$STUB_HOLD" ] && [ "$step" = "ctest build" ]; then
  trap 'echo "$step" >>"$STUB_HOLD/terms"; exit 143' TERM
  if [ -n "$STUB_RUNS" ]; then
    bash ../tests/support/run_to_its_end.sh sleep 600 &
    run=$!
    for _ in $(seq 100); do
      compgen -G "$TMPDIR/test-run.*" >/dev/null && break
      sleep 0.1
    done
    trap 'echo "$step" >>"$STUB_HOLD/terms"; kill -KILL "$run"
      bash ../tests/support/run_to_its_end.sh sleep 600 &
      exit 143' TERM
  fi
  hold &
  echo "$$" >"$STUB_HOLD/ctest.pid"
  wait
  trap - TERM
fi
if [ -n "$STUB_HOLD" ] && [ "$step" = "$STUB_HOLD_STEP" ]; then
  trap 'echo "$step" >>"$STUB_HOLD/terms"; exit 143' TERM
  echo "$step" >"$STUB_HOLD/step"
  (hold)
  trap - TERM
fi
if [ "$step" = test_platform ] && [ "$STUB_HANG" = test_platform ]; then
  exec sleep 600
fi
if [ "$step" = test_platform ] && [ "$STUB_CUT" != test_platform ]; then
  rm -f "${TEST_PREMATURE_EXIT_FILE:-}"
fi
late=0
[ "$step" != test_platform ] || [ "${STUB_LATE:-}" != test_platform ] || late=7
if [[ ",$STUB_FAIL," == *",$step,"* ]]; then
  for _ in $(seq 100); do
    [ -z "$STUB_HOLD" ] || [ -s "$STUB_HOLD/ctest.pid" ] && break
    sleep 0.1
  done
  echo "$step: a test failed"
  failing_run "${PWD##*/}"
  exit 1
fi
echo "$step: every test passed"
if [ "$step" = test_platform ]; then
  cat <<OUT
[ RUN      ] SdlServerSockets/SdlDisplayStart.Listens/InTheFolder
/src/tests/platform/sdl_display_loss_test.cpp:609: Skipped
no /tmp of the test's own could be made (unshare: Invalid argument) (tree ${PWD##*/})

[  SKIPPED ] SdlServerSockets/SdlDisplayStart.Listens/InTheFolder (2 ms)
[==========] 3 tests from 1 test suite ran. (5 ms total)
[  PASSED  ] 2 tests.
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] SdlServerSockets/SdlDisplayStart.Listens/InTheFolder
OUT
fi
if [ "${step%% *}" = ctest ]; then
  case $step in
    "ctest build") count=828 ;;
    "ctest build-sanitize") count=827 ;;
    *) count=45 ;;
  esac
  printf '\n100%% tests passed, 0 tests failed out of %d\n\nLabel Time Summary:\n' "$count"
  printf 'e2e    =  61.20 sec*proc (9 tests)\n\nTotal Test time (real) = 212.41 sec\n\n'
  printf 'The following tests did not run:\n\t 12 - Leaks.Checked (Skipped)\n'
  printf '\t 40 - script_no_tool (Skipped)\n'
  mkdir -p Testing/Temporary
  {
    printf -- '%s\n' "1/$count Testing: Suite.Passes" "1/$count Test: Suite.Passes" "Output:" \
      "----------" "skipped: not this one" "<end of output>" "Test Passed."
    printf -- '%s\n' "12/$count Testing: Leaks.Checked" "12/$count Test: Leaks.Checked" "Output:" \
      "----------" "[ RUN      ] Leaks.Checked" "/src/tests/leaks_test.cpp:51: Skipped" \
      "built without the leak checker (tree ${PWD##*/})" "" "[  SKIPPED ] Leaks.Checked (0 ms)" \
      "[  SKIPPED ] 1 test, listed below:" "<end of output>" "Test Pass Reason:"
    printf -- '%s\n' "40/$count Testing: script_no_tool" "40/$count Test: script_no_tool" \
      "Output:" "----------" "a line of its start" \
      "skipped: xdotool is not installed (tree ${PWD##*/})" "<end of output>" "Test Passed."
  } >Testing/Temporary/LastTest.log
fi
exit "$late"
EOF
chmod +x "$work/bin/stub"
for tool in cmake ctest dpkg-query ninja nproc test_e2e; do
  ln -s stub "$work/bin/$tool"
done

# Waits up to $1 tenths of a second for the command after it to be true.
within() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
script_ended() { ! kill -0 "$script" 2>/dev/null; }
# The plain tests hold, the ThreadSanitizer window device tests have run, and the step that
# holds, where one does, holds.
steps_hold() {
  [ -s "$dir/hold/ctest.pid" ] && grep -qx test_platform "$dir/calls" &&
    { [ -z "${STUB_HOLD_STEP:-}" ] || [ -s "$dir/hold/step" ]; }
}
# Whatever the case's command started runs no more: no process's environment holds the case's
# STUB_CALLS, which every stand-in and whatever it starts takes from the command. The ones
# still there go into `left`.
nothing_left() {
  local file
  left=()
  for file in $(grep -lzsx "STUB_CALLS=$dir/calls" /proc/[0-9]*/environ); do
    file=${file#/proc/}
    left+=("${file%/environ}")
  done
  [ "${#left[@]}" = 0 ]
}

failures=0
fail() {
  echo "FAILED: $name: $*" >&2
  sed 's/^/  output: /' "$dir/out" >&2
  sed 's/^/  called: /' "$dir/calls" >&2
  failures=$((failures + 1))
}
# A case whose script holds fails, and the script goes, with whatever it started. The script
# itself is ended too where it is this shell's child: util-linux script stops itself when the
# shell in its terminal stops, and so stands stopped once the end has stopped and ended that
# shell.
give_up() {
  fail "$@"
  end_processes_below "$script"
  end_process "$script"
  [ -z "$job" ] || wait "$job"
  script="" job=""
}

# Seconds from a signal by which the command must be gone; from its start where it ends by
# itself.
ends_within=10
runs_within=30
# Ctrl+C and the hangup reach the command as they do from a player's shell, where env can give
# them so: this test takes them ignored in a shell's background and under nohup.
ctrl_c=""
env --default-signal=INT,HUP true 2>/dev/null && ctrl_c=1
# The terminal cases need script (util-linux), which gives a command a terminal.
terminal=""
command -v script >/dev/null && terminal=1
skipped=""

# A folder of the case's own, $dir, with a copy of the script and what it takes from the tree.
new_case() {
  dir=$work/$((++cases))
  mkdir -p "$dir/copy/src/state" "$dir/copy/tests/support" "$dir/copy/tests/scripts/lib" \
    "$dir/copy/build-thread/tests" "$dir/hold" "$dir/tmp"
  cp "$src/build.sh" "$dir/copy/"
  cp "$src/tests/support/run_to_its_end.sh" "$dir/copy/tests/support/"
  cp "$src/tests/scripts/lib/processes.bash" "$dir/copy/tests/scripts/lib/"
  ln -s "$work/bin/stub" "$dir/copy/build-thread/tests/test_platform"
  touch "$dir/calls"
  # The bound of the window device's run, where the case gives one of its own.
  if [ -n "${STUB_BOUND:-}" ]; then
    sed -i "s/run_to_its_end\.sh --within [0-9]* /run_to_its_end.sh --within $STUB_BOUND /" \
      "$dir/copy/build.sh"
    grep -q "run_to_its_end\.sh --within $STUB_BOUND " "$dir/copy/build.sh" ||
      fail "build.sh gives the window device's run no bound (run_to_its_end.sh --within)"
  fi
}
# What every case checks once the command has ended: nothing it started runs, no file of it is
# left in its TMPDIR (the test runs' marks among them), the steps $1 name ran and, each with a
# "-", did not, and the output shows the lines after it: those after a ">" at its end, after each
# build's result, the one after a "=" as the start of its last line, and none of those after a "!".
check_ended() {
  local calls=$1 step line steps pid files
  shift
  if ! within 50 nothing_left; then
    fail "5 s after the script ended, what it started still runs:" "$(listed "${left[@]}")"
    kill -KILL "${left[@]}" 2>/dev/null
  fi
  files=$(ls -A "$dir/tmp")
  [ -z "$files" ] || fail "it left files in its TMPDIR: $files"
  IFS="," read -ra steps <<<"$calls"
  for step in "${steps[@]}"; do
    if [[ $step == -* ]]; then
      ! grep -qxF -- "${step#-}" "$dir/calls" || fail "'${step#-}' ran"
    else
      grep -qxF -- "$step" "$dir/calls" || fail "'$step' did not run"
    fi
  done
  for line in "$@"; do
    case $line in
      '!'*)
        ! grep -qF -- "${line#!}" "$dir/out" || fail "the output shows '${line#!}'"
        ;;
      '='*)
        [[ $(tail -n 1 "$dir/out") == "${line#=}"* ]] ||
          fail "the output's last line does not start with '${line#=}'"
        ;;
      '>'*)
        # grep reads it all: one that stops at its first match may end sed by a broken pipe.
        sed -n "/^each build's result:/,\$p" "$dir/out" | grep -F -- "${line#>}" >/dev/null ||
          fail "the output's end does not show '${line#>}'"
        ;;
      *) grep -qF -- "$line" "$dir/out" || fail "the output does not show '$line'" ;;
    esac
  done
}
# The processes $@, a line each: the pid, the state and the command line.
listed() {
  local pid fields name
  for pid in "$@"; do
    stat_of "$pid" || continue
    printf '\n  %s %s %s' "$pid" "${fields[0]}" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

# One case: its name, the steps that fail, how the script ends (by itself, `runs`; by itself
# while the plain tests hold, `held`; or, once they hold, the ThreadSanitizer window device tests
# have run and the step that STUB_HOLD_STEP names holds, where it names one, by a TERM or a
# hangup to the script, `TERM` or `HUP`, or by Ctrl+C, `Ctrl+C`), its status (0, `fail`, or
# the status a signal ends it with, where it must tell of no failure), the steps that must run
# and, each with a "-", those that must not, and then the lines its output must show. The command
# runs in a session of its own, its process group with it, its TMPDIR a folder of the case's.
check() {
  name=$1
  local failing=$2 end=$3 want=$4 calls=$5 hold="" status
  shift 5
  if [ "$end" = Ctrl+C ] && [ -z "$ctrl_c" ]; then
    echo "skipped: $name: env cannot start the command with Ctrl+C at its default"
    skipped=1
    return
  fi
  new_case
  [ "$end" = runs ] || hold=$dir/hold
  env ${ctrl_c:+--default-signal=INT,HUP} TMPDIR="$dir/tmp" STUB_CALLS="$dir/calls" STUB_FAIL="$failing" \
    STUB_CUT="${STUB_CUT:-}" STUB_LATE="${STUB_LATE:-}" STUB_HANG="${STUB_HANG:-}" STUB_RUNS="${STUB_RUNS:-}" \
    STUB_DEPS="${STUB_DEPS:-}" \
    STUB_HOLD="$hold" STUB_HOLD_STEP="${STUB_HOLD_STEP:-}" \
    PATH="$work/bin:$PATH" setsid bash "$dir/copy/build.sh" test >"$dir/out" 2>&1 &
  script=$!
  case $end in
    runs | held)
      within $((runs_within * 10)) script_ended ||
        { give_up "the script did not end within $runs_within s"; return; }
      ;;
    *)
      within $((runs_within * 10)) steps_hold ||
        { give_up "the plain tests and the step that holds did not start within 30 s"; return; }
      case $end in
        TERM) kill -TERM "$script" ;;
        HUP) kill -HUP "$script" ;;
        Ctrl+C) kill -INT -- "-$script" ;;
      esac
      within $((ends_within * 10)) script_ended ||
        { give_up "the script did not end within $ends_within s of the signal"; return; }
      ;;
  esac
  wait "$script"
  status=$?
  script=""
  if [ "$want" = 0 ] && [ "$status" != 0 ]; then
    fail "the script ended with status $status, not 0"
  elif [ "$want" = fail ] && [ "$status" = 0 ]; then
    fail "the script ended with status 0 where a step failed"
  elif [ "$want" != 0 ] && [ "$want" != fail ]; then
    [ "$status" = "$want" ] || fail "the script ended with status $status, not $want"
    ! grep -q FAILED "$dir/out" || fail "the script told of failures its signal caused"
  fi
  if [ "$end" != runs ] && [ ! -s "$dir/hold/ctest.pid" ]; then
    fail "the plain tests never held"
  fi
  check_ended "$calls" "$@"
}

# The command and every process it started stand stopped; those that do not go into `running`.
all_stopped() {
  local pid fields name
  running=()
  ! nothing_left || return 1
  for pid in "${left[@]}"; do
    stat_of "$pid" || continue
    [ "${fields[0]}" = T ] || running+=("$pid")
  done
  [ "${#running[@]}" = 0 ]
}
# The process $pid has ended: gone, or a zombie its shell has still to take.
command_ended() {
  local fields name
  ! stat_of "$pid" || [ "${fields[0]}" = Z ]
}
# Types the line $1 into the case's terminal.
type_line() { printf '%s\n' "$1" >&"$keys"; }
# One case in a terminal, the command started from an interactive shell there, as a developer
# starts it, every step passing: `script` gives the shell a terminal of its own, and what the
# case types reaches it through a fifo. Its name, then how it goes, in words: `tostop`, the
# terminal first set to stop a background process's writes to it (stty tostop); `Ctrl+Z`, once
# the plain tests hold, the ThreadSanitizer window device tests have run and the step that
# STUB_HOLD_STEP names holds, and then `fg`, the held steps let go, or `TERM` to the script alone
# with a CONT (as a shell's kill sends a stopped job), its steps left stopped. Then the lines its
# output must show. Ctrl+Z must stop the command and every process it started, the shell must
# take it for stopped, and the command must end with status 0, or, after the TERM, within 10 s,
# every held step having taken the TERM and ended by it (its trap ran, so no KILL ended it).
check_in_terminal() {
  name=$1
  local how=" $2 " hold="" keys line
  shift 2
  if [ -z "$terminal" ]; then
    echo "skipped: $name: script, which gives the command a terminal, is missing"
    skipped=1
    return
  fi
  new_case
  [[ $how != *" Ctrl+Z "* ]] || hold=$dir/hold
  printf '%s\n' "trap 'exit 143' TERM" "unset HISTFILE" "PS1='$ '" >"$dir/rc"
  mkfifo "$dir/keys"
  SHELL=/bin/sh script -qfc "bash --rcfile $(printf %q "$dir/rc") --noprofile --noediting -i" \
    /dev/null <"$dir/keys" >"$dir/out" 2>&1 &
  script=$!
  exec {keys}>"$dir/keys"
  [[ $how != *" tostop "* ]] || type_line "stty tostop"
  # shellcheck disable=SC2016
  printf -v line '(echo "$BASHPID" >%q && exec env TMPDIR=%q STUB_CALLS=%q STUB_FAIL= STUB_CUT= STUB_HANG= ' \
    "$dir/pid" "$dir/tmp" "$dir/calls"
  printf -v line '%sSTUB_HOLD=%q STUB_HOLD_STEP=%q PATH=%q bash %q test); echo "$?" >%q' "$line" \
    "$hold" "${STUB_HOLD_STEP:-}" "$work/bin:$PATH" "$dir/copy/build.sh" "$dir/status"
  type_line "$line"
  in_terminal "$how" "$@"
  exec {keys}>&-
  if [ -n "$script" ]; then
    end_processes_below "$script"
    end_process "$script"
    script=""
  fi
}
# The case in its terminal, once the command is typed: check_in_terminal's `how` and lines.
in_terminal() {
  local how=$1 pid step
  shift
  within 50 test -s "$dir/pid" || { give_up "the command did not start within 5 s"; return; }
  pid=$(<"$dir/pid")
  if [[ $how == *" Ctrl+Z "* ]]; then
    within $((runs_within * 10)) steps_hold ||
      { give_up "the plain tests and the step that holds did not start within 30 s"; return; }
    printf '\032' >&"$keys"
    within 50 all_stopped ||
      { give_up "5 s after Ctrl+Z, these still run:" "$(listed "${running[@]}")"; return; }
    within 50 grep -qsx 148 "$dir/status" ||
      { give_up "the shell did not take the command for stopped"; return; }
    if [[ $how == *" fg "* ]]; then
      touch "$dir/hold/go"
      rm "$dir/status"
      type_line 'fg; echo "$?" >'"$(printf %q "$dir/status")"
    else
      kill -TERM "$pid"
      kill -CONT "$pid"
      within $((ends_within * 10)) command_ended ||
        { give_up "the script did not end within $ends_within s of the TERM"; return; }
      for step in "ctest build" "$STUB_HOLD_STEP"; do
        grep -qsxF "$step" "$dir/hold/terms" || fail "'$step' did not take the TERM"
      done
    fi
  fi
  if [[ $how != *" TERM "* ]]; then
    within $((runs_within * 10)) test -s "$dir/status" ||
      { give_up "the script did not end within $runs_within s"; return; }
    [ "$(<"$dir/status")" = 0 ] || fail "the script ended with status $(<"$dir/status"), not 0"
  fi
  check_ended "" "$@"
}
cases=0
# The plain tests' count, which the command must show where they pass.
plain_count="100% tests passed, 0 tests failed out of 828"
check "all pass" "" runs 0 "ctest build,test_platform,ctest build-thread,ctest build-sanitize" \
  "plain build's tests:" "$plain_count" "plain build: passed" \
  "ThreadSanitizer window device tests:" "[  PASSED  ] 2 tests." \
  "plain tests: passed" "ThreadSanitizer build: passed" \
  "ThreadSanitizer window device tests: passed" "ThreadSanitizer whole-game tests: passed" \
  "sanitized build: passed" "sanitized tests: passed" \
  "  skipped: Leaks.Checked: built without the leak checker (tree build)" \
  "  skipped: script_no_tool: xdotool is not installed (tree build)" \
  "  skipped: SdlServerSockets/SdlDisplayStart.Listens/InTheFolder: no /tmp of the test's own \
could be made (unshare: Invalid argument) (tree build-thread)" \
  "  skipped: Leaks.Checked: built without the leak checker (tree build-thread)" \
  "  skipped: script_no_tool: xdotool is not installed (tree build-sanitize)" \
  "!not this one" "!(Skipped)" "!The following tests did not run"
check "the sanitized tests fail, and the plain ones" "ctest build-sanitize,ctest build" runs fail \
  "ctest build-sanitize" \
  "plain build's tests:" "12% tests passed, 7 tests failed out of 8" "sanitized build's tests:" \
  "sanitized tests: FAILED (status 1; its whole log: build-sanitize/sanitized-tests.log)" \
  "plain tests: FAILED (status 1; its whole log: build/plain-tests.log)"
# A test failing in each tree: the end shows each tree's count by ctest's, never by the count of
# a failed program's run, names each failed test with its own lines on why, and shows none of
# the passing tests' lines, nor bash's on the jobs a script killed, nor the rest of a failing
# script's output, all of which stay in the logs.
check "a test fails in each tree" \
  "ctest build,test_platform,ctest build-thread,ctest build-sanitize" runs fail "" \
  "plain build's tests:" "12% tests passed, 7 tests failed out of 8" \
  "!1 test from 1 test suite ran. (0 ms total)" "![  PASSED  ] 0 tests." \
  "![  FAILED  ] 1 test, listed below:" \
  "ThreadSanitizer window device tests: FAILED (status 1; its whole log: \
build-thread/window-device-tests.log)" \
  ">the tests that failed, each with its reason:" \
  ">  plain tests: script_display_loss" ">  plain tests: Suite.Fails" \
  ">      FAILED: test_game_at_once: the game was still there 5 s after its display was lost \
(tree build)" \
  ">      /src/tests/suite_test.cpp:42: Failure" \
  ">      Expected equality of these values (tree build)" \
  ">  sanitized tests: script_display_loss" ">  sanitized tests: Suite.Fails" \
  ">Expected equality of these values (tree build-sanitize)" \
  ">  plain tests: WaylandWindow.Moves" ">      [  PASSED  ] 1 test." \
  ">      Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7e00 (tree build)" \
  ">      ==4243==LeakSanitizer has encountered a fatal error." \
  ">  sanitized tests: script_rounds (Timeout)" \
  ">      ... its last 8 lines (all in build-sanitize/sanitized-tests.log):" \
  ">      round 3 of 10 (tree build-sanitize)" ">      round 10 of 10 (tree build-sanitize)" \
  "!round 2 of 10" ">  plain tests: Suite.Crashes (SEGFAULT)" \
  ">      (it printed nothing)" ">  plain tests: WaylandWindow.Ends" \
  ">      the display did not answer: the game ends (tree build)" \
  ">  ThreadSanitizer whole-game tests: Suite.Fails" \
  ">Expected equality of these values (tree build-thread)" \
  ">  ThreadSanitizer window device tests: SdlWindow.Closes" \
  ">Value of: closed (tree build-thread)" \
  ">  ThreadSanitizer window device tests: SdlWindow.Races (did not end)" \
  ">      SUMMARY: ThreadSanitizer: data race sdl_window.cpp:12 in race (tree build-thread)" \
  ">      FAILED: test_platform ended before its run's end, with status 66" \
  "!Killed" "!Terminated" "!Hangup" "!Passed" "!SdlWindow.Opens" "!Running main()" \
  ">  plain tests: Game.EndsLate (status 7)" ">  sanitized tests: Game.EndsLate (status 7)" \
  ">      FAILED: test_e2e reached its run's end and exited with status 7" \
  "!a run's line" "!the game's last words" "!WARNING: ThreadSanitizer"
check "the ThreadSanitizer tests fail" "test_platform,ctest build-thread" runs fail \
  "ctest build-thread,ctest build-sanitize" \
  "ThreadSanitizer window device tests: FAILED" "ThreadSanitizer whole-game tests: FAILED" \
  "sanitized tests: passed" "$plain_count" "plain tests: passed"
STUB_CUT=test_platform check "the window device tests end before their run's end" "" runs fail \
  "test_platform,ctest build-thread" \
  "test_platform ended before its run's end" "ThreadSanitizer window device tests: FAILED" \
  "ThreadSanitizer whole-game tests: passed" "sanitized tests: passed" "plain tests: passed"
# The window device's run reaches its end, every test passed, and then fails by its exit status
# alone: the end names the program with its status and its last lines.
STUB_LATE=test_platform check "the window device tests fail at their exit" "" runs fail \
  "test_platform,ctest build-thread" \
  "ThreadSanitizer window device tests: FAILED (status 7; its whole log: \
build-thread/window-device-tests.log)" \
  ">  ThreadSanitizer window device tests: test_platform (status 7)" \
  ">      [  PASSED  ] 2 tests." \
  ">      FAILED: test_platform reached its run's end and exited with status 7" \
  "ThreadSanitizer whole-game tests: passed" "sanitized tests: passed" "plain tests: passed"
# The window device's run that never ends fails by its bound, saying so, and the steps after it
# still run.
STUB_BOUND=3 STUB_HANG=test_platform check "the window device tests never end" "" runs fail \
  "test_platform,ctest build-thread,ctest build-sanitize" \
  "ThreadSanitizer window device tests: FAILED" ">  ThreadSanitizer window device tests:" \
  ">      FAILED: test_platform was still running 3 s after its start, and was ended by that bound" \
  "ThreadSanitizer whole-game tests: passed" "sanitized tests: passed" "plain tests: passed"
check "the sanitized build fails" "build build-sanitize" runs fail \
  "ctest build,-ctest build-sanitize" \
  "sanitized build: FAILED" "$plain_count" "plain tests: passed"
check "the ThreadSanitizer build fails" "build build-thread" runs fail \
  "-test_platform,-ctest build-thread,ctest build-sanitize" \
  "ThreadSanitizer build: FAILED" "sanitized tests: passed" "plain tests: passed"
check "the plain build fails" "build build" runs fail \
  "-ctest build,ctest build-thread,ctest build-sanitize" \
  "plain build: FAILED" "ThreadSanitizer whole-game tests: passed" "sanitized tests: passed"
# The plain build's record of what the compiler took in: a window system's header in a shared file
# of the window device fails the command, naming the includes that brought it in, and so does a
# record that lacks the one file known to take one in, which would pass on nothing.
STUB_DEPS=shared check "a shared file of the window device takes in a window system's header" \
  "" runs fail "build build,-ctest build" \
  "a window system's header compiled into the window device's shared files (src/platform/sdl/):" \
  "src/platform/sdl/window_side.cpp takes in /usr/include/X11/Xlib.h through \
src/platform/sdl/window_side.h, src/platform/sdl/x/x_side.h"
STUB_DEPS=none check "ninja has no record of what the compiler took in" "" runs fail \
  "build build,-ctest build" \
  "ninja has no record of what the compiler took in for the window device (ninja -C build -t deps)"
check "a configure step fails while the plain tests run" "configure build-sanitize" held fail ""
# A signal while the plain tests run, and while another step runs besides: a build, or a configure
# step.
# A signal ends the command with its own status, starting no step after it: during the
# ThreadSanitizer window device tests, the sanitized tree's configure and build must not run, and
# the test run's mark must go with it.
# Its last line says that the tests were stopped, by which signal and in which step.
check "a TERM while the plain tests run" "" TERM 143 "" "=the tests were stopped by SIGTERM during the "
beside=", the plain tests running beside it"
for case in TERM:143:SIGTERM "HUP:129:SIGHUP (a hangup)" "Ctrl+C:130:SIGINT (Ctrl+C)"; do
  IFS=: read -r end status signal <<<"$case"
  STUB_HOLD_STEP="build build-sanitize" check "$end during the sanitized build" "" "$end" \
    "$status" "-ctest build-sanitize" \
    "=the tests were stopped by $signal during the sanitized build$beside"
  STUB_HOLD_STEP=test_platform check "$end during the ThreadSanitizer window device tests" "" \
    "$end" "$status" "-ctest build-thread,-configure build-sanitize,-build build-sanitize" \
    "=the tests were stopped by $signal during the ThreadSanitizer window device tests$beside"
done
STUB_HOLD_STEP="configure build-sanitize" check "TERM during a configure step" "" TERM 143 \
  "-build build-sanitize" \
  "=the tests were stopped by SIGTERM during the sanitized build's configure step$beside"
# Ctrl+C while the plain tests' ctest KILLs a test run (whose mark stays in TMPDIR) and starts
# another as the end reaches it: neither the run nor a mark may be left.
STUB_RUNS=1 check "Ctrl+C as ctest KILLs a test run and starts another" "" Ctrl+C 130 "" \
  "=the tests were stopped by SIGINT (Ctrl+C) during the "
# A hangup to the command's group at moments over its first half second, as it sources the
# library, starts its body and starts its steps, the plain tests holding once they run: each time
# it must end within ends_within seconds with status 129, leaving nothing.
for moment in 0 0.005 0.01 0.02 0.03 0.05 0.07 0.1 0.15 0.2 0.3 0.4 0.5; do
  name="a hangup to its group $moment s after its start"
  new_case
  # Bash would tell of the command that a hangup ends before its trap is set ("Hangup").
  start_unreported "$dir/pid" env ${ctrl_c:+--default-signal=INT,HUP} TMPDIR="$dir/tmp" \
    STUB_CALLS="$dir/calls" STUB_FAIL="" STUB_CUT="" STUB_HANG="" STUB_RUNS="" STUB_HOLD="$dir/hold" \
    STUB_HOLD_STEP="" PATH="$work/bin:$PATH" \
    setsid bash "$dir/copy/build.sh" test >"$dir/out" 2>&1 || { fail "it did not start"; continue; }
  script=$started_pid
  group_there() {
    local fields name
    stat_of "$script" && [ "${fields[2]}" = "$script" ]
  }
  within 100 group_there || { give_up "its process group never came within 10 s"; continue; }
  sleep "$moment"
  kill -HUP -- "-$script"
  within $((ends_within * 10)) script_ended ||
    { give_up "the script did not end within $ends_within s of the hangup"; continue; }
  wait "$job"
  status=$?
  script="" job=""
  [ "$status" = 129 ] || fail "the script ended with status $status, not 129"
  # A hangup before the top shell's traps ends it at its default, saying nothing.
  if [ -s "$dir/out" ]; then
    check_ended "" "=the tests were stopped by SIGHUP (a hangup) "
  else
    check_ended ""
  fi
done
# In a terminal: Ctrl+Z stops the command with its steps and `fg` takes it to its end; under stty
# tostop it runs to its end; a TERM after Ctrl+Z, under tostop too, ends it, reaching its stopped
# steps at once.
all_passed=("$plain_count" "plain tests: passed" "ThreadSanitizer whole-game tests: passed"
  "sanitized tests: passed")
STUB_HOLD_STEP="build build-sanitize"
check_in_terminal "Ctrl+Z during the sanitized build, then fg" "Ctrl+Z fg" "${all_passed[@]}"
check_in_terminal "under stty tostop" "tostop" "${all_passed[@]}"
stopped="the tests were stopped by SIGTERM during the sanitized build$beside"
check_in_terminal "Ctrl+Z during the sanitized build, then a TERM" "Ctrl+Z TERM" "$stopped"
check_in_terminal "under stty tostop, Ctrl+Z during the sanitized build, then a TERM" \
  "tostop Ctrl+Z TERM" "$stopped"
[ "$failures" = 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "test command test: the other cases passed; those above were skipped"
  exit 77
fi
echo "test command test passed: $cases cases"
