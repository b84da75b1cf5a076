# What the scripts that play the game in several runs side by side share, each run on a display
# of its own (and a compositor of its own on the Wayland driver): each run works in a folder of
# its own and what it started goes as it ends, whatever is still there when the script ends goes,
# and the script fails with each run's verdict that is not a pass. For a script that uses the
# virtual display (use_virtual_display or use_compositor); safe under `set -e`.

# shellcheck source=lib/virtual_display.bash
. "${BASH_SOURCE[0]%/*}/virtual_display.bash"

# The run's verdict, under its `what` (default its name): why it failed, or with `passed`, that it
# passed, with what is worth telling given. A failure keeps the game's messages as they stood then,
# and says so where the game was still running: the run's end ends the game and its display or
# compositor at once, and a game that outlives its compositor by a moment says that the display was
# lost, which would pass for the failure's cause.
say() {
  echo "${what:-$name}: $*" >"$runs_folder/$name.verdict"
  [ -f "$runs_folder/$name/game.log" ] || return 0
  cp "$runs_folder/$name/game.log" "$runs_folder/$name.game"
  if [ -n "${game:-}" ] && game_lives; then
    echo "(the game was still running as the run failed)" >>"$runs_folder/$name.game"
  fi
}
passed() { echo "ok${1:+ ${what:-$name}: $1}" >"$runs_folder/$name.verdict"; }

# From the run's open window to where $1 says: the instructions shown, and for test_game the test
# game seen playing. False, with the run's verdict said, where the game did not get there.
bring_game_to() {
  # The instructions stand in the window (the band under the map shows their text).
  band_shows '#AAAAAA' '' 60 ||
    { say "the window never showed the instructions: $band_why"; return 1; }
  sleep 0.5
  [ "$1" = test_game ] || return 0
  start_test_game
  test_game_plays || { say "$why"; return 1; }
}

# The run's X display (a 1024x768 screen, at the run's place $2), the game on it and the game
# brought to where $1 says, as bring_game_to does. False, with the run's verdict said, where the
# game did not get there.
game_brought_to() {
  start_display 1024x768 "" "$2" ||
    { say "no virtual display could be started: $display_failure"; return 1; }
  launch_game
  find_window || { say "no game window opened: $why"; return 1; }
  bring_game_to "$1"
}

# Microseconds $1 as seconds to a hundredth.
in_seconds() { printf '%d.%02d' $(($1 / 1000000)) $(($1 / 10000 % 100)); }

# Waits for the run's game to end, at most $1 seconds from the time $2 (as `now` gives it), and
# kills the game still there then. Sets `gone`, the microseconds from $2 to the end, and
# `status`, the game's exit status as game_gone reads it ("unknown" where it cannot be known),
# empty where it had to be killed, and where it ended, how in `ended_how`.
game_gone_within() {
  local clock
  now_into clock
  while game_lives && [ $((clock - $2)) -lt $(($1 * 1000000)) ]; do
    sleep 0.05
    now_into clock
  done
  gone=$((clock - $2))
  status=""
  if game_lives; then
    signal_game KILL
    game=""
  else
    game_gone
    status=${ended_status:-unknown}
  fi
}

# A run starts only where the machine has room in memory for it (memory_room.py): the memory
# available, less what the runs that started before it, of this script and of any other on the
# machine, may yet take, leaves run_needs_mb for it and memory_reserve_mb besides. No run takes
# more: a sanitized game on the compositor, the compositor and its display, with the picture
# tools the script runs, hold up to 630 MB as their resident sizes count them (which count the
# libraries they share in each), the game some 300 MB of it. The reserve is for the rest of the
# machine: the builds and tests beside the scripts, and the runs of those that claim no room.
# Where there is no room within room_within seconds (the runs of other scripts free theirs as
# they end), the run fails saying so, with the figures.
memory_room=$(cd "${BASH_SOURCE[0]%/*}" && pwd)/memory_room.py
run_needs_mb=640 memory_reserve_mb=2048 room_within=600
# The run's room, claimed until its shell has gone. False, with the run's verdict said, where it
# had none.
room_for_the_run() {
  local room said=""
  exec {room}< <(exec python3 "$memory_room" "$run_needs_mb" "$memory_reserve_mb" "$room_within")
  read -r said <&"$room"
  exec {room}<&-
  [ "$said" = room ] && return 0
  say "${said:-the look for room in memory ended without a word}"
  return 1
}

# Plays every run of the array `runs` side by side: for each line, once it has room in memory
# (room_for_the_run), the function $1 with the line's words (the first the run's name) and the
# run's place among them, from 0 (its display is that many numbers beyond DISPLAY_NUMBER, or 0).
# Each run works in the folder of its name in the script's (`runs_folder`), and what it started
# goes as it returns; a run that must end what it started at a failure too (its `exit`) makes an
# exit list of its own (exit_list_of_its_own). Then tells what the passed runs said, and each
# failure with the game's messages and the run's own; false where any failed. RUNS, where given in
# the script's environment, names the runs to play, of the array's: a name that is none of them
# fails the script.
run_side_by_side() {
  local line name i=0 failed=0 verdict folder log kept_at notes run_shells=() chosen=()
  runs_folder=$work
  if [ -n "${RUNS:-}" ]; then
    # Each name's first line: a script that offers more runs where RUNS is given may list a name
    # twice.
    for name in $RUNS; do
      for line in "${runs[@]}" ""; do [ "${line%% *}" = "$name" ] && break; done
      [ -n "$line" ] ||
        { echo "FAILED: RUNS names $name, which is none of the script's runs" >&2; return 1; }
      chosen+=("$line")
    done
    runs=("${chosen[@]}")
  fi
  for line in "${runs[@]}"; do
    read -r name _ <<<"$line"
    mkdir -p "$runs_folder/$name"
    # Alone, each run's messages and the shell's word on the processes it killed stay in its
    # files.
    # shellcheck disable=SC2086
    (
      work=$runs_folder/$name && room_for_the_run && "$1" $line "$i"
      end_processes_below "$BASHPID"
    ) >"$runs_folder/$name.out" 2>&1 &
    run_shells+=($!)
    i=$((i + 1))
  done
  wait "${run_shells[@]}"
  for line in "${runs[@]}"; do
    read -r name _ <<<"$line"
    folder=$runs_folder/$name
    verdict=$(cat "$folder.verdict" 2>/dev/null || echo "$name: no verdict")
    # What the run noted as it went (a game that needed a second Break), passing or not.
    notes=""
    [ ! -s "$folder.notes" ] || notes=$(paste -s -d ';' "$folder.notes")
    case $verdict in
      ok) [ -z "$notes" ] || echo "$name: $notes" ;;
      "ok "*) echo "${verdict#ok }${notes:+; $notes}" ;;
      *)
        kept_place "$folder"
        echo "FAILED: $verdict${notes:+; $notes}${kept_at:+ (kept in $kept_at)}" >&2
        log=$folder/game.log
        [ -f "$folder.game" ] && log=$folder.game
        [ -f "$log" ] && sed 's/^/  game: /' "$log" >&2
        [ -s "$folder.out" ] && sed 's/^/  script: /' "$folder.out" >&2
        failed=1
        ;;
    esac
  done
  [ "$failed" = 0 ]
}
