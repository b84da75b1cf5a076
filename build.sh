#!/usr/bin/env bash
# Sets up a Debian machine for the game and then plays it or tests it.
#   bash build.sh play   install what is missing, build, start the game
#   bash build.sh test   install what is missing, build and run every test plainly and sanitized
#                        (AddressSanitizer with UndefinedBehaviorSanitizer; the window device's
#                        threaded tests and the whole game's also under ThreadSanitizer)
set -euo pipefail
here=${0%"${0##*/}"}
# The test command takes its signals as the test scripts do, from its first moment on (see below).
# shellcheck source=tests/scripts/lib/processes.bash
[ "${1:-}" != test ] || . "${here}tests/scripts/lib/processes.bash"
cd "${here:-.}"

mode=${1:-play}
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev zlib1g-dev
  googletest libgtest-dev libbenchmark-dev)
if [ "$mode" = test ]; then
  packages+=(xvfb xauth xdotool x11-utils imagemagick weston libdecor-0-plugin-1-cairo procps)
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
    # for a write to the terminal (stty tostop): from the background (the command stopped, or put
    # there with bg) a step's write would stop the whole group, the script with it, and no TERM
    # could end it. A TERM, a hangup or Ctrl+C, at any moment, ends the command as it ends a test
    # script (the library sourced at the top): its top shell stops the rest of the command where
    # it stands, so that no step starts after it, ends every step and whatever each started,
    # stopped ones too, and ends with status 143, 129 or 130; where the command ends early by
    # itself (a configure step's error), what it started that is still there is ended the same
    # way. No step reads the terminal.
    trap 'end_processes_below' EXIT
    trap '' TTOU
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
      start_job "${@:2}"
      step_ended "$1" "$job"
    }
    passed() { [ "${status[$1]}" = 0 ]; }
    run cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=ON \
      -DGAME_BENCH=ON >/dev/null
    step "plain build" cmake --build build -j "$jobs"
    # The plain tests, ctest and its tests, run while the other trees build and test: the
    # thousand-turn soak among them takes minutes on one core. Their report follows at the end.
    plain=""
    if passed "plain build"; then
      start_job env -C build ctest --output-on-failure -j "$jobs" >build/plain-tests.log 2>&1
      plain=$job
    fi
    # The threaded tests once more under ThreadSanitizer: the window device's, and the whole game
    # with its real game thread (the six-empire soak, which has no threads of its own, aside).
    run cmake -S . -B build-thread -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON \
      -DGAME_TESTS=ON -DGAME_BENCH=OFF >/dev/null
    step "ThreadSanitizer build" cmake --build build-thread -j "$jobs" \
      --target test_platform test_e2e
    if passed "ThreadSanitizer build"; then
      step "ThreadSanitizer window device tests" env -C build-thread TSAN_OPTIONS=halt_on_error=1 \
        bash ../tests/support/run_to_its_end.sh ./tests/test_platform --gtest_filter='Sdl*'
      step "ThreadSanitizer whole-game tests" env -C build-thread TSAN_OPTIONS=halt_on_error=1 \
        ctest --output-on-failure -j "$jobs" -L e2e -E '^Soak\.TheDefaultDeal'
    fi
    run cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
      -DGAME_TESTS=ON -DGAME_BENCH=OFF >/dev/null
    step "sanitized build" cmake --build build-sanitize -j "$jobs"
    if passed "sanitized build"; then
      step "sanitized tests" env -C build-sanitize ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs"
    fi
    if [ -n "$plain" ]; then
      step_ended "plain tests" "$plain"
      echo "plain build's tests:"
      if passed "plain tests"; then
        # From ctest's count of the tests passed on (its time summaries follow that line).
        grep -A 20 -E '^[0-9]+% tests passed' build/plain-tests.log ||
          tail -n 3 build/plain-tests.log
      else
        cat build/plain-tests.log
      fi
    fi
    echo "each build's result:"
    failed=0
    for name in "${steps[@]}"; do
      if passed "$name"; then
        echo "  $name: passed"
      else
        echo "  $name: FAILED (status ${status[$name]})"
        failed=1
      fi
    done
    exit "$failed"
    ;;
  *)
    echo "usage: bash build.sh play|test" >&2
    exit 2
    ;;
esac
