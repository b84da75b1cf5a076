#!/usr/bin/env bash
# `bash build.sh test` on a copy of the script, with stand-ins for cmake, ctest and the rest that
# fail the steps each case names: every build's tests must run to their end whatever the others
# did, each build's result must show (the plain tests' failing output too), the command must fail
# where any step failed, and where it ends early (a configure step's error, a TERM) nothing of the
# plain tests, run in the background, may be left.
#   bash test_command.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
src=$2

# Whether a plain test is still there is ps's to tell: without it nothing could be seen left.
if ! command -v ps >/dev/null; then
  echo "skipped: ps is not installed"
  exit 77
fi

work=$(mktemp -d)
# shellcheck source=lib/processes.bash
. "$(dirname "$0")/lib/processes.bash"
script=""
# A script still running when the test ends goes with it, and whatever it started.
end_left() {
  end_processes_below "$BASHPID"
  rm -rf "$work"
}
trap end_left EXIT

# One stand-in for every tool the script calls, by the name it is called by. It notes each step
# in $STUB_CALLS and fails those $STUB_FAIL names (a comma between two); the test program ends
# before its run's end, with status 0, where $STUB_CUT names it. Where $STUB_HOLD names a folder,
# the plain tests note their pid and a test's there and hold, and a step that fails first waits
# until they do. A ctest that passes ends with ctest's count of the tests passed and the time
# summaries after it; the test program, as its test framework does, removes the file that
# TEST_PREMATURE_EXIT_FILE names once its run has ended.
mkdir -p "$work/bin"
cat >"$work/bin/stub" <<'EOF'
#!/usr/bin/env bash
case ${0##*/} in
  dpkg-query) echo "install ok installed" && exit 0 ;;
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
  sleep 60 &
  echo "$!" >"$STUB_HOLD/test.pid"
  echo "$$" >"$STUB_HOLD/ctest.pid"
  wait
fi
if [ "$step" = test_platform ] && [ "$STUB_CUT" != test_platform ]; then
  rm -f "${TEST_PREMATURE_EXIT_FILE:-}"
fi
if [[ ",$STUB_FAIL," == *",$step,"* ]]; then
  for _ in $(seq 100); do
    [ -z "$STUB_HOLD" ] || [ -s "$STUB_HOLD/ctest.pid" ] && break
    sleep 0.1
  done
  echo "$step: a test failed"
  exit 1
fi
echo "$step: every test passed"
if [ "${step%% *}" = ctest ]; then
  case $step in
    "ctest build") count=828 ;;
    "ctest build-sanitize") count=827 ;;
    *) count=45 ;;
  esac
  printf '\n100%% tests passed, 0 tests failed out of %d\n\nLabel Time Summary:\n' "$count"
  printf 'e2e    =  61.20 sec*proc (9 tests)\n\nTotal Test time (real) = 212.41 sec\n'
fi
EOF
chmod +x "$work/bin/stub"
for tool in cmake ctest dpkg-query nproc; do
  ln -s stub "$work/bin/$tool"
done

running() {
  local state
  state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}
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
plain_tests_hold() { [ -s "$dir/hold/ctest.pid" ] && grep -qx test_platform "$dir/calls"; }
plain_tests_gone() { ! running "$ctest_pid" && ! running "$test_pid"; }

failures=0
fail() {
  echo "FAILED: $name: $*" >&2
  sed 's/^/  output: /' "$dir/out" >&2
  sed 's/^/  called: /' "$dir/calls" >&2
  failures=$((failures + 1))
}
# A case whose script holds fails, and the script goes, with whatever it started.
give_up() {
  fail "$@"
  end_processes_below "$BASHPID"
  wait "$script"
  script=""
}

# One case: its name, the steps that fail, how the script ends (by itself, `runs`; by itself
# while the plain tests hold, `held`; or by a TERM once they hold and the ThreadSanitizer window
# device tests have started, `term`), its status (0 or `fail`), the steps that must run and,
# each with a "-", those that must not, and then the lines its output must show.
check() {
  name=$1
  local failing=$2 end=$3 want=$4 calls=$5 hold="" status step line steps
  shift 5
  dir=$work/$((++cases))
  mkdir -p "$dir/copy/src/state" "$dir/copy/tests/support" "$dir/copy/build-thread/tests" \
    "$dir/hold"
  cp "$src/build.sh" "$dir/copy/"
  cp "$src/tests/support/run_to_its_end.sh" "$dir/copy/tests/support/"
  ln -s "$work/bin/stub" "$dir/copy/build-thread/tests/test_platform"
  touch "$dir/calls"
  [ "$end" = runs ] || hold=$dir/hold
  STUB_CALLS=$dir/calls STUB_FAIL=$failing STUB_CUT=${STUB_CUT:-} STUB_HOLD=$hold \
    PATH=$work/bin:$PATH \
    bash "$dir/copy/build.sh" test >"$dir/out" 2>&1 &
  script=$!
  if [ "$end" = term ]; then
    within 300 plain_tests_hold ||
      { give_up "the plain tests and the window device tests did not start within 30 s"; return; }
    kill -TERM "$script"
  fi
  within 300 script_ended || { give_up "the script did not end within 30 s"; return; }
  wait "$script"
  status=$?
  script=""
  if [ "$want" = 0 ] && [ "$status" != 0 ]; then
    fail "the script ended with status $status, not 0"
  elif [ "$want" = fail ] && [ "$status" = 0 ]; then
    fail "the script ended with status 0 where a step failed"
  fi
  if [ "$end" != runs ]; then
    ctest_pid=$(cat "$dir/hold/ctest.pid" 2>/dev/null)
    test_pid=$(cat "$dir/hold/test.pid" 2>/dev/null)
    if [ -z "$ctest_pid" ] || [ -z "$test_pid" ]; then
      fail "the plain tests never held"
    elif ! within 50 plain_tests_gone; then
      fail "the plain tests' ctest (pid $ctest_pid) or its test (pid $test_pid) still runs 5 s" \
        "after the script ended"
      kill -KILL "$ctest_pid" "$test_pid" 2>/dev/null
    fi
  fi
  IFS="," read -ra steps <<<"$calls"
  for step in "${steps[@]}"; do
    if [[ $step == -* ]]; then
      ! grep -qxF -- "${step#-}" "$dir/calls" || fail "'${step#-}' ran"
    else
      grep -qxF -- "$step" "$dir/calls" || fail "'$step' did not run"
    fi
  done
  for line in "$@"; do
    grep -qF -- "$line" "$dir/out" || fail "the output does not show '$line'"
  done
}
cases=0
# The plain tests' count, which the command must show where they pass.
plain_count="100% tests passed, 0 tests failed out of 828"
check "all pass" "" runs 0 "ctest build,test_platform,ctest build-thread,ctest build-sanitize" \
  "plain build's tests:" "$plain_count" "plain build: passed" \
  "plain tests: passed" "ThreadSanitizer build: passed" \
  "ThreadSanitizer window device tests: passed" "ThreadSanitizer whole-game tests: passed" \
  "sanitized build: passed" "sanitized tests: passed"
check "the sanitized tests fail, and the plain ones" "ctest build-sanitize,ctest build" runs fail \
  "ctest build-sanitize" \
  "plain build's tests:" "ctest build: a test failed" "sanitized tests: FAILED" \
  "plain tests: FAILED"
check "the ThreadSanitizer tests fail" "test_platform,ctest build-thread" runs fail \
  "ctest build-thread,ctest build-sanitize" \
  "ThreadSanitizer window device tests: FAILED" "ThreadSanitizer whole-game tests: FAILED" \
  "sanitized tests: passed" "$plain_count" "plain tests: passed"
STUB_CUT=test_platform check "the window device tests end before their run's end" "" runs fail \
  "test_platform,ctest build-thread" \
  "test_platform ended before its run's end" "ThreadSanitizer window device tests: FAILED" \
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
check "a configure step fails while the plain tests run" "configure build-sanitize" held fail ""
check "a TERM while the plain tests run" "" term fail ""
[ "$failures" = 0 ] || exit 1
echo "test command test passed: $cases cases"
