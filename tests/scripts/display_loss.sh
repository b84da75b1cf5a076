#!/usr/bin/env bash
# The real game under a virtual display that goes away mid-game: while the test game plays, and
# while a human unit awaits orders at game speed 0 (also in a pause), the display is ended at
# several moments; each time the game must end within a few seconds with status 1, saying on
# standard error that the display was lost, never by a signal and never hanging.
#   bash display_loss.sh EXECUTABLE SOURCE_DIR
# The runs go side by side, each on a display of its own; DISPLAY_NUMBER=N gives them :N, :N+1
# and so on instead of numbers the servers pick.
set -uo pipefail
exe=$(readlink -f "$1")

# Without a virtual display there is nothing to run: CTest reports status 77 as skipped.
for tool in Xvfb xdotool xdpyinfo import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
# Every run notes its game and its display as it starts them; whatever is still there at the end
# goes, the game first and then its display, so no process outlives the test.
end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null
}
cleanup() {
  local run
  for run in "$work"/*.run; do
    [ -f "$run" ] || continue
    # shellcheck disable=SC1090
    game="" xvfb="" && . "$run"
    [ -n "$game" ] && end_process "$game"
    [ -n "$xvfb" ] && end_process "$xvfb"
  done
  rm -rf "$work"
}
trap cleanup EXIT

export SDL_AUDIODRIVER=dummy
# The virtual display's GL keeps its shader cache on a thread of the lowest priority, which a
# loaded machine leaves unscheduled for seconds: a process that has ended at once gives its status
# only when that thread too has gone. The game needs no cache of shaders.
export MESA_SHADER_CACHE_DISABLE=true
# In the sanitized build the display's libraries (the message bus, the GL driver) leave
# allocations behind at exit that are not the game's; the unit tests check the game's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Seconds the game has to be gone once its display has ended; the way there (the window, the
# hand-out, the orders) gets twenty seconds a step, for the sanitized build on a busy machine.
gone_within=5

# One run: NAME, the way to the moment (test_game, orders, or orders_paused for a pause there),
# the seconds from there to the display's end, and the run's place among them all. Its verdict goes
# to NAME.verdict, its game's messages to NAME.log.
run() {
  local name=$1 way=$2 moment=$3 number_at=$4
  local log="$work/$name.log" verdict="$work/$name.verdict" display_file="$work/$name.display"
  local game="" xvfb="" window=""
  note() { echo "game=$game xvfb=$xvfb" >"$work/$name.run"; }
  say() { echo "$name: $*" >"$verdict"; }
  if [ -n "${DISPLAY_NUMBER:-}" ]; then
    echo "$((DISPLAY_NUMBER + number_at))" >"$display_file"
    Xvfb ":$((DISPLAY_NUMBER + number_at))" -screen 0 1024x768x24 -br -nolisten tcp \
      2>"$work/$name.xvfb" &
    xvfb=$!
  else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$display_file" \
      2>"$work/$name.xvfb" &
    xvfb=$!
  fi
  note
  local display
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { say "no virtual display could be started"; return; }
  display=":$(head -1 "$display_file")"
  for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  (cd "$(dirname "$exe")" && DISPLAY=$display exec "$exe") >"$log" 2>&1 &
  game=$!
  note
  export DISPLAY=$display
  for _ in $(seq 200); do
    window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { say "the game ended before its window appeared"; return; }
    sleep 0.1
  done
  [ -n "$window" ] || { say "no window captioned Untitled"; return; }
  key() { xdotool key --window "$window" "$@"; sleep 0.4; }
  answer() { xdotool type --window "$window" --delay 40 -- "$1"; key Return; }
  # A page pixel is 1.6 window pixels on the 1024 by 768 screen in full screen.
  point_at() { xdotool mousemove --window "$window" $((($1 * 8 + 2) / 5)) $((($2 * 8 + 2) / 5)); }
  # Waits (twenty seconds at most) until the band under the map shows colour $1 and not $2.
  band_shows() {
    local colours
    for _ in $(seq 100); do
      kill -0 "$game" 2>/dev/null || return 1
      colours=$(import -window root "$work/$name.png" 2>/dev/null &&
        convert "$work/$name.png" -crop 1024x208+0+560 -format %c histogram:info: 2>/dev/null)
      grep -qi "$1" <<<"$colours" && ! grep -qi "${2:-none}" <<<"$colours" && return 0
      sleep 0.1
    done
    return 1
  }
  # The instructions stand in the window (the band shows their text) before the first key goes.
  band_shows '#AAAAAA' || { say "the window shows no instructions"; return; }
  sleep 0.5
  # Out of the instructions, the world map, all its cities.
  key Escape
  key Return
  key Return
  case $way in
    test_game)
      answer 0
      ;;
    orders*)
      # Two human empires at game speed 0; the first takes the northernmost city (the button
      # held a while: a pass of the hand-out reads it once) and ends the hand-out, and its army
      # awaits orders with the pointer at the middle of the map, where it steers no step.
      answer 2
      key Return
      answer Red
      answer 4
      answer Blue
      answer 9
      answer 0
      # The hand-out's prompt (its green) stands under the map, without the dialog's colour
      # table (its yellow among them).
      band_shows '#00AA00' '#FFFF55' || { say "the hand-out never came"; return; }
      point_at 240 38
      sleep 0.4
      xdotool mousedown 1
      sleep 0.4
      xdotool mouseup 1
      sleep 0.4
      key Return
      point_at 320 160
      # The panel's figures stand under the map once the army awaits orders; its yellow (the
      # "R&R%" label) shows nowhere in this game before.
      band_shows '#FFFF55' || { say "no unit came to await orders"; return; }
      [ "$way" = orders_paused ] && key Pause
      ;;
  esac
  sleep "$moment"
  kill -0 "$game" 2>/dev/null || { say "the game ended before its display"; return; }
  kill "$xvfb"
  local ended=""
  for _ in $(seq $((gone_within * 10))); do
    kill -0 "$game" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  if [ -z "$ended" ]; then
    end_process "$game"
    wait "$game" 2>/dev/null
    say "the game was still there ${gone_within} s after its display ended"
    return
  fi
  wait "$game"
  local status=$?
  game=""
  note
  wait "$xvfb" 2>/dev/null
  xvfb=""
  note
  if [ "$status" -gt 128 ]; then
    say "the game ended by signal $((status - 128))"
  elif [ "$status" != 1 ]; then
    say "the game ended with status $status"
  elif ! grep -q "the display was lost" "$log"; then
    say "the game did not say that the display was lost"
  else
    say ok
  fi
}

# name, way, seconds after getting there.
runs=(
  "test_game_at_once test_game 0.2"
  "test_game_later test_game 1.5"
  "test_game_much_later test_game 3.7"
  "orders_at_once orders 0.1"
  "orders_later orders 1.3"
  "orders_in_a_pause orders_paused 0.6"
)
i=0
pids=()
for line in "${runs[@]}"; do
  read -r name way moment <<<"$line"
  # Alone, each run's messages and the shell's word on the processes it killed stay in its files.
  run "$name" "$way" "$moment" "$i" >"$work/$name.out" 2>&1 &
  pids+=($!)
  i=$((i + 1))
done
wait "${pids[@]}"

failed=0
for line in "${runs[@]}"; do
  read -r name _ <<<"$line"
  verdict=$(cat "$work/$name.verdict" 2>/dev/null || echo "$name: no verdict")
  if [ "$verdict" != "$name: ok" ]; then
    echo "FAILED: $verdict" >&2
    [ -f "$work/$name.log" ] && sed 's/^/  game: /' "$work/$name.log" >&2
    [ -s "$work/$name.out" ] && sed 's/^/  script: /' "$work/$name.out" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "display loss test passed: ${#runs[@]} runs"
