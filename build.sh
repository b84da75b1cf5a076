#!/usr/bin/env bash
# Sets up a Debian machine for the game and then plays it or tests it.
#   bash build.sh play   install what is missing, build, start the game
#   bash build.sh test   install what is missing, build and run every test plainly and sanitized
#                        (AddressSanitizer with UndefinedBehaviorSanitizer; the window device's
#                        threaded tests and the whole game's also under ThreadSanitizer)
set -euo pipefail
here=${0%"${0##*/}"}
# The test command takes its signals as the test scripts do, from its first moment on, and no part
# of it stops for a write to the terminal (see below).
if [ "${1:-}" = test ]; then
  trap '' TTOU
  # Stopped by a signal, the command says so in its last line: by which signal, and in which step
  # (the last the body noted in its folder's file `steps`, see now_in below). Run by the top
  # shell once nothing of the command runs; like the rest of its end, it runs no command
  # substitution. Where the terminal has gone (a hangup), or nothing reads the output, the line
  # is lost and the status stands.
  script_stopped() {
    local signal=SIGTERM during="at its start, before its first build" line
    [ "$1" != 129 ] || signal="SIGHUP (a hangup)"
    [ "$1" != 130 ] || signal="SIGINT (Ctrl+C)"
    { while IFS= read -r line; do during=$line; done <"$work_folder/steps"; } 2>/dev/null || true
    trap '' PIPE
    # After the terminal's "^C", on a line of its own.
    [ "$1" != 130 ] || [ ! -t 1 ] || echo 2>/dev/null || true
    echo "the tests were stopped by $signal $during" 2>/dev/null || true
  }
  # shellcheck source=tests/scripts/lib/processes.bash
  . "${here}tests/scripts/lib/processes.bash"
  run_as_two_shells "$@"
fi
cd "${here:-.}"

mode=${1:-play}
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev zlib1g-dev
  googletest libgtest-dev libbenchmark-dev)
if [ "$mode" = test ]; then
  packages+=(xvfb xauth xdotool x11-utils imagemagick weston libdecor-0-plugin-1-cairo procps
    dbus-x11 openbox mutter sway cage xwayland dbus-daemon python3 python3-gi gdb)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Where sudo is missing or fails (refused, or no password given), the player installs them.
  as_root="run as root: apt-get update && apt-get install ${missing[*]}"
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
    echo "sudo is missing: $as_root" >&2
    exit 1
  fi
  if ! { $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y \
    --no-install-recommends "${missing[@]}"; }; then
    [ -z "$sudo" ] || echo "sudo could not install the missing packages: $as_root" >&2
    exit 1
  fi
fi

jobs=$(nproc)
case "$mode" in
  play)
    # A folder of its own, so that playing never changes what the test build builds.
    cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF \
      -DGAME_BENCH=OFF >/dev/null
    cmake --build build-play --target empires
    exec ./build-play/empires
    ;;
  test)
    # SDL belongs to the SDL device and the entry point only.
    bad=$(grep -rlE '#include *[<"]SDL' src | grep -vE '^src/platform/sdl/|^src/main\.cpp$' || true)
    if [ -n "$bad" ]; then
      echo "SDL headers included outside src/platform/sdl/ and src/main.cpp:" >&2
      echo "$bad" >&2
      exit 1
    fi
    # Each window system's rules stand in its folder beneath the window device: the shared
    # device's own files name neither system's API, nor include SDL's header of the window's
    # handles, which brings in both systems' headers, but for the one that asks SDL for them.
    api='#include *[<"](X11/|wayland-)|\b(wl|xdg|zwp)_[a-z_]+|\bDisplay\*'
    api+='|SDL_SYSWM_(X11|WAYLAND)|\.info\.(x11|wl)|#include *[<"]SDL_syswm\.h'
    bad=$(grep -nE "$api" src/platform/sdl/*.h src/platform/sdl/*.cpp |
      grep -vE '^src/platform/sdl/window_system\.cpp:[0-9]+:#include *[<"]SDL_syswm\.h' || true)
    if [ -n "$bad" ]; then
      echo "a window system's API in the window device's shared files (src/platform/sdl/):" >&2
      echo "$bad" >&2
      exit 1
    fi
    # The folders depend one way: setup on the game folders, those on state, state on platform.
    bad=$(grep -rnE '#include *"(display|turn|movement|combat|logistics|computer_player|setup)/' \
      src/state || true)
    bad+=$(grep -rnE '#include *"setup/' src/display src/turn src/movement src/combat \
      src/logistics src/computer_player 2>/dev/null || true)
    if [ -n "$bad" ]; then
      echo "includes against the folders' one-way order (state, game folders, setup):" >&2
      echo "$bad" >&2
      exit 1
    fi
    # Every long step runs in the script's background, and the script waits for it. The steps
    # keep the script's process group, as any command's processes do, so that a terminal's
    # Ctrl+Z stops them with the script and `fg` takes them all on. No part of the command stops
    # for a write to the terminal (stty tostop; TTOU ignored at the top): from the background
    # (the command stopped, or put there with bg) a step's write would stop the whole group, the
    # script with it, and no TERM could end it. A TERM, a hangup or Ctrl+C, at any moment, ends
    # the command as it ends a test script (the library sourced at the top): its top shell stops
    # the rest of the command where it stands, so that no step starts after it, ends every step
    # and whatever each started, stopped ones too, says in its last line that the tests were
    # stopped, by which signal and during which step, and ends with status 143, 129 or 130; where
    # the command ends early by itself (a configure step's error), what it started that is still
    # there is ended the same way. No step reads the terminal. What the steps make in TMPDIR (a
    # test run's mark, a test's files, a script's folder) is in the command's own folder, which
    # its top shell removes once nothing of it runs: a test run that its end, or its ctest,
    # KILLs leaves nothing there.
    make_work_folder
    # What the command does now, for the line of a signal's end: the step in its foreground, and
    # the plain tests where they run beside it.
    beside=""
    now_in() { printf 'during %s\n' "$1$beside" >>"$work/steps"; }
    start_job() {
      exec "$@" </dev/null &
      job=$!
    }
    run() {
      start_job "$@"
      wait "$job"
    }
    # Every build and test run goes to its end, whatever the others did: a step runs one and
    # keeps its status, and the end shows them all and fails where any failed. A tree's tests run
    # only where the tree built.
    steps=()
    declare -A status
    step_ended() {
      steps+=("$1")
      status[$1]=0
      wait "$2" || status[$1]=$?
    }
    step() {
      now_in "the $1"
      start_job "${@:2}"
      step_ended "$1" "$job"
    }
    passed() { [ "${status[$1]}" = 0 ]; }
    # Each test step's whole output goes to its log, and the end shows from it what a developer
    # reads: the step's count of the tests passed, under its header, and each failed test's own
    # lines.
    test_steps=("plain tests" "ThreadSanitizer window device tests"
      "ThreadSanitizer whole-game tests" "sanitized tests")
    declare -A logs=(
      ["plain tests"]=build/plain-tests.log
      ["ThreadSanitizer window device tests"]=build-thread/window-device-tests.log
      ["ThreadSanitizer whole-game tests"]=build-thread/whole-game-tests.log
      ["sanitized tests"]=build-sanitize/sanitized-tests.log
    )
    declare -A headers=(
      ["plain tests"]="plain build's tests:"
      ["ThreadSanitizer window device tests"]="ThreadSanitizer window device tests:"
      ["ThreadSanitizer whole-game tests"]="ThreadSanitizer whole-game tests:"
      ["sanitized tests"]="sanitized build's tests:"
    )
    # From the log of the step $1 its count of the tests passed, up to ctest's lists of the tests
    # that did not run and failed: ctest's count line and time summaries, or, in the log of a
    # program run alone, the test framework's count of its run; where it has neither, its last
    # line if it passed (a run that ended midway fails, and the tests that failed say why). In
    # ctest's log the framework's lines are a failed test's own output, and count nothing. Then
    # each test that was skipped, with its reason: the framework's message of the skip, or a
    # script's "skipped: ..." lines (else its last line), which ctest keeps in its record of
    # every test's output, Testing/Temporary/LastTest.log beside the log.
    tests_summary() {
      awk -v logfile="${logs[$1]}" -v record="${logs[$1]%/*}/Testing/Temporary/LastTest.log" \
        -v limit=4 '
        # The reason of the skip of a test whose output is in out[test, 1..n[test]].
        function reason(test, j, k, m) {
          m = 0
          for (j = 1; j <= n[test]; j++) {
            if (out[test, j] !~ /: Skipped$/) continue
            for (k = j + 1; k <= n[test] && out[test, k] !~ /^\[  SKIPPED \] /; k++)
              if (out[test, k] !~ /^[ \t]*$/) why[++m] = out[test, k]
            if (!m) why[++m] = out[test, j]
            return m
          }
          for (j = 1; j <= n[test]; j++)
            if (out[test, j] ~ /^skipped: /) why[++m] = substr(out[test, j], 10)
          for (j = n[test]; !m && j >= 1; j--) if (out[test, j] !~ /^[ \t]*$/) why[++m] = out[test, j]
          if (!m) why[++m] = "(it printed nothing)"
          return m
        }
        function skipped(test, m, j) {
          m = reason(test)
          print "  skipped: " test ": " why[1]
          for (j = 2; j <= m && j <= limit; j++) print "      " why[j]
          if (m > limit) print "      ... " m - limit " lines more in " (ctest ? record : logfile)
        }
        /^Test project / || /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {ctest = 1}
        /^[0-9]+% tests passed/ {shown = 1; ctest = 1}
        /^The following tests/ { shown = 0; not_run = /did not run:$/; next }
        not_run && /^\t/ {
          test = $0
          sub(/^\t *[0-9]+ - /, "", test)
          kind = test
          sub(/ \([^()]*\)$/, "", test)
          sub(/.* \(/, "", kind)
          sub(/\)$/, "", kind)
          skips[++skip_count] = test
          kinds[test] = kind
          next
        }
        { not_run = 0 }
        /^\[==========\] .* ran\./ || /^\[  PASSED  \]/ || /^\[  FAILED  \] [0-9]+ tests?,/ ||
          /^\[  SKIPPED \] [0-9]+ tests?,/ {
          framework[++counts] = $0
        }
        shown {print; found = 1}
        # A program run alone: each test skipped, with the lines of its skip.
        /^\[ RUN      \] / { test = substr($0, 14); n[test] = 0; next }
        /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { own_skips[++own_count] = test; test = ""; next }
        /^\[       OK \] / || /^\[  FAILED  \] / { test = "" }
        test != "" { out[test, ++n[test]] = $0 }
        END {
          if (!ctest) for (i = 1; i <= counts; i++) { print framework[i]; found = 1 }
          if (!found) exit 1
          if (!ctest) { for (i = 1; i <= own_count; i++) skipped(own_skips[i]); exit }
          if (!skip_count) exit
          # The record of ctest: the output of each test stands between its "Output:" line, a
          # rule below it, and "<end of output>".
          split("", n)
          while ((getline line < record) > 0) {
            if (line ~ /^[0-9]+\/[0-9]+ Test: /) { test = line; sub(/^[^:]*: /, "", test); at = 0 }
            else if (line == "Output:") at = 1
            else if (line == "<end of output>") at = 0
            else if (at == 1) at = 2
            else if (at == 2 && test in kinds) out[test, ++n[test]] = line
          }
          for (i = 1; i <= skip_count; i++) {
            test = skips[i]
            if (kinds[test] != "Skipped") print "  " tolower(kinds[test]) ": " test
            else if (test in n) skipped(test)
            else print "  skipped: " test ": (its output is not in " record ")"
          }
        }' "${logs[$1]}" 2>/dev/null ||
        if passed "$1"; then tail -n 1 "${logs[$1]}" 2>/dev/null || true; fi
    }
    # The tests that failed in the step $1, each under its name with its own lines on why: a
    # script's FAILED lines, a test's failure messages, a sanitizer's summary; where it printed
    # none of those (a crash, a time limit, a fault at its process's exit after its run passed, an
    # end midway of which run_to_its_end.sh tells only the status), its own last lines, so that
    # every failed test has a reason under it. Beside its name stands what ctest gave it (a time
    # limit, a signal), or, where ctest says only that it failed, the status its run ended with
    # (run_to_its_end.sh says it). Where no test is named (a run that ended before any test said
    # so, or failed at its exit after them all) the program is named with that status, and under
    # it the log's lines of that kind stand, or else its last lines. A test's output is read from ctest's line of its end to the next test's, and a
    # program's from the framework's start of a test to its end; what else a test printed, and
    # bash's lines on the jobs that a script's end killed, stay in the log.
    failed_tests() {
      awk -v step="$1" -v logfile="${logs[$1]}" -v limit=12 -v last_lines=8 '
        function begin(test, outcome) {
          current = test
          if (!(test in lines)) { order[++tests] = test; lines[test] = 0; kept[test] = 0 }
          if (outcome != "") result[test] = outcome
        }
        function add(line) {
          if (current == "") { loose[++loose_lines] = line; return }
          if (lines[current] < limit) said[current, ++lines[current]] = line
          else more[current]++
          if (line !~ /^FAILED: [^ ]+ (ended before its run.s end|was still running [0-9]+ s after)/)
            own[current]++
        }
        # Every line a test printed, the last few of them kept, for a test that says nothing
        # else on why it failed.
        function keep(line) {
          if (current == "" || line ~ /^[ \t]*$/) return
          tail[current, kept[current]++ % last_lines] = line
        }
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
          ctest = 1
          test = $0
          sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", test)
          sub(/ .*/, "", test)
          if (index($0, "***")) {
            outcome = substr($0, index($0, "***") + 3)
            sub(/ +[0-9.]+ sec$/, "", outcome)
            begin(test, outcome)
          } else current = ""
          failure = 0
          next
        }
        /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ { current = ""; failure = 0; next }
        /^The following tests/ { listing = /FAILED:$/; listed = listed || listing; next }
        listing && /^\t/ {
          test = $0
          sub(/^\t *[0-9]+ - /, "", test)
          outcome = test
          sub(/ \([^()]*\)$/, "", test)
          named[test] = 1
          if (match(outcome, /\([^()]*\)$/)) result[test] = substr(outcome, RSTART + 1, RLENGTH - 2)
          next
        }
        !ctest && /^\[ RUN      \] / { begin(substr($0, 14), ""); failure = 0; next }
        !ctest && (/^\[       OK \] / || /^\[  SKIPPED \] /) {
          ended[current] = 1
          current = ""
          next
        }
        !ctest && /^\[  FAILED  \] .* \([0-9]+ ms\)$/ {
          if (current != "") { result[current] = "Failed"; ended[current] = 1 }
          current = ""
          next
        }
        /^\[  FAILED  \]/ || /^\[ RUN      \]/ || /^\[       OK \]/ { failure = 0; next }
        { keep($0) }
        # run_to_its_end.sh on a run that reached its end and failed: its status goes beside the
        # name of the test, or of the program where every test had ended, and the line stays
        # among the last lines.
        /^FAILED: [^ ]+ reached its run.s end and exited with status [0-9]+/ {
          code = $0
          sub(/.* with status /, "", code)
          gsub(/[()]/, "", code)
          sub(/ /, ", ", code)
          if (current != "") exit_status[current] = code
          else { program = $2; program_status = code }
          next
        }
        /: Failure$/ || /^unknown file: Failure/ { failure = 1 }
        failure || /^FAILED: / || /^SUMMARY: [A-Za-z]*Sanitizer/ || /runtime error: / { add($0) }
        END {
          for (i = 1; i <= tests; i++) {
            test = order[i]
            if (ctest && listed && !(test in named)) continue
            if (!ctest && ended[test] && result[test] == "") continue
            if (!ctest && !ended[test]) result[test] = "did not end"
            if (!(test in result)) continue
            outcome = " (" result[test] ")"
            if (result[test] == "Failed")
              outcome = exit_status[test] == "" ? "" : " (status " exit_status[test] ")"
            print "  " step ": " test outcome
            if (own[test]) {
              for (j = 1; j <= lines[test]; j++) print "      " said[test, j]
              if (more[test]) print "      ... " more[test] " lines more in " logfile
            } else {
              first = kept[test] > last_lines ? kept[test] - last_lines : 0
              if (first) print "      ... its last " last_lines " lines (all in " logfile "):"
              for (j = first; j < kept[test]; j++) print "      " tail[test, j % last_lines]
              if (!kept[test]) print "      (it printed nothing)"
            }
            shown++
          }
          if (shown) exit
          print "  " step ":" (program == "" ? "" : " " program " (status " program_status ")")
          if (loose_lines) for (j = 1; j <= loose_lines && j <= limit; j++) print "      " loose[j]
          else {
            while ((getline line < logfile) > 0) if (line !~ /^[ \t]*$/) last[++n] = line
            if (n > last_lines) print "      ... its last " last_lines " lines (all in " logfile "):"
          }
          for (j = (n > last_lines ? n - last_lines + 1 : 1); j <= n; j++) print "      " last[j]
        }' "${logs[$1]}" 2>/dev/null
    }
    now_in "the plain build's configure step"
    run cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=ON \
      -DGAME_BENCH=ON >/dev/null
    step "plain build" cmake --build build -j "$jobs"
    # The window device's shared files take in no window system's header through any other file
    # either: what the compiler took in for each, as ninja recorded it in the plain build, but for
    # the one that asks SDL for the window's handles. A file that does is named with the includes
    # that brought the header in, by the compiler's own tree of them.
    if passed "plain build"; then
      bad=$(ninja -C build -t deps 2>/dev/null | awk '
        /^[^ ]/ {
          object = $1
          sub(/:$/, "", object)
          source = object
          if (!sub(/^.*\/src\/platform\/sdl\//, "src/platform/sdl/", source) ||
              source !~ /^src\/platform\/sdl\/[^\/]+\.cpp\.o$/) source = ""
          sub(/\.o$/, "", source)
          if (source == "src/platform/sdl/window_system.cpp") recorded = 1
          next
        }
        source != "" && source != "src/platform/sdl/window_system.cpp" &&
          $1 ~ /\/(X11\/[^ ]+|wayland-[^\/ ]+|SDL_syswm\.h)$/ { print object, source, $1 }
        END { if (!recorded) print "unrecorded" }')
      # A record that lacks the one file known to take in such a header is no record to go by.
      if [ "$bad" = unrecorded ]; then
        echo "ninja has no record of what the compiler took in for the window device" \
          "(ninja -C build -t deps)" >&2
        exit 1
      fi
      if [ -n "$bad" ]; then
        echo "a window system's header compiled into the window device's shared files" \
          "(src/platform/sdl/):" >&2
        while read -r object source header; do
          command=$(ninja -C build -t commands "$object" | tail -n 1)
          brought=$( (cd build && eval "$command -fsyntax-only -H -MF /dev/null" 2>&1 >/dev/null) |
            awk -v header="$header" -v root="$PWD/" '
              /^\.+ / {
                depth = index($0, " ") - 1
                path = substr($0, depth + 2)
                if (index(path, root) == 1) path = substr(path, length(root) + 1)
                at[depth] = path
                # A header that another window system header took in goes with that one.
                if (path == header) {
                  for (i = 1; i < depth; i++) {
                    if (at[i] ~ /\/(X11\/[^ ]+|wayland-[^\/ ]+|SDL_syswm\.h)$/) exit
                    chain = chain " " at[i] ","
                  }
                  print chain "."
                  exit
                }
              }')
          [ -z "$brought" ] ||
            echo "$source takes in $header through$brought" | sed 's/ through\.$//; s/,\.$//' >&2
        done <<<"$bad"
        exit 1
      fi
    fi
    # The plain tests, ctest and its tests, run while the other trees build and test: the
    # thousand-turn soak among them takes minutes on one core. Their report follows at the end.
    plain=""
    if passed "plain build"; then
      start_job env -C build ctest --output-on-failure -j "$jobs" >"${logs[plain tests]}" 2>&1
      plain=$job
      beside=", the plain tests running beside it"
    fi
    # The threaded tests once more under ThreadSanitizer: the window device's, on SDL's dummy
    # driver and on the window systems the tests start (an X server, a Wayland compositor), where
    # its Wayland reader, its watch of the connection and its X filter meet a real server, and the
    # whole game with its real game thread (the six-empire soak, which has no threads of its own,
    # aside). On a real window system SDL draws through the software renderer, whose own races
    # and unjoined threads the sanitizer is told to pass over (tests/support/renderer_races.supp),
    # and no others. The window device's run is one program outside CTest, so no CTest limit
    # bounds it: a run still going at its bound, half an hour, as long as a sanitized script
    # test's limit, fails saying so and is ended.
    now_in "the ThreadSanitizer build's configure step"
    run cmake -S . -B build-thread -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON \
      -DGAME_TESTS=ON -DGAME_BENCH=OFF >/dev/null
    step "ThreadSanitizer build" cmake --build build-thread -j "$jobs" \
      --target test_platform test_e2e
    if passed "ThreadSanitizer build"; then
      step "ThreadSanitizer window device tests" env -C build-thread \
        TSAN_OPTIONS=halt_on_error=1:suppressions=../tests/support/renderer_races.supp \
        bash ../tests/support/run_to_its_end.sh --within 1800 ./tests/test_platform \
        --gtest_filter='Sdl*:XWindow.*:XWideWindow.*:WaylandWindow.*:WaylandWideWindow.*' \
        >"${logs[ThreadSanitizer window device tests]}" 2>&1
      step "ThreadSanitizer whole-game tests" env -C build-thread TSAN_OPTIONS=halt_on_error=1 \
        ctest --output-on-failure -j "$jobs" -L e2e -E '^Soak\.TheDefaultDeal' \
        >"${logs[ThreadSanitizer whole-game tests]}" 2>&1
    fi
    now_in "the sanitized build's configure step"
    run cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
      -DGAME_TESTS=ON -DGAME_BENCH=OFF >/dev/null
    step "sanitized build" cmake --build build-sanitize -j "$jobs"
    if passed "sanitized build"; then
      step "sanitized tests" env -C build-sanitize ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs" \
        >"${logs[sanitized tests]}" 2>&1
    fi
    beside=""
    if [ -n "$plain" ]; then
      now_in "the plain tests"
      step_ended "plain tests" "$plain"
    fi
    now_in "the summary at its end"
    # Each tree's tests by their count (ctest's time summaries follow it), then each step's
    # result, and last the tests that failed, each with its own lines on why: a developer reads
    # the end alone, and the whole logs stay in their files.
    for name in "${test_steps[@]}"; do
      [ -n "${status[$name]:-}" ] || continue
      echo "${headers[$name]}"
      tests_summary "$name"
    done
    echo "each build's result:"
    failed=0
    for name in "${steps[@]}"; do
      if passed "$name"; then
        echo "  $name: passed"
      else
        where=${logs[$name]:+; its whole log: ${logs[$name]}}
        echo "  $name: FAILED (status ${status[$name]}$where)"
        failed=1
      fi
    done
    failures=""
    for name in "${steps[@]}"; do
      if [ -n "${logs[$name]:-}" ] && ! passed "$name"; then
        failures+=$(failed_tests "$name")$'\n'
      fi
    done
    if [ -n "$failures" ]; then
      echo "the tests that failed, each with its reason:"
      printf '%s' "$failures"
    fi
    exit "$failed"
    ;;
  *)
    echo "usage: bash build.sh play|test" >&2
    exit 2
    ;;
esac
