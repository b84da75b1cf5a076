#!/usr/bin/env bash
# Every script that plays the game, given a game that a KILL ends midway, as a crash or the
# machine's out-of-memory killer would: each must end, within its bound, with a failure that names
# how the game ended (the signal or the status), never passing, hanging or giving a reason of its
# own. The script is given a stand-in GAME that runs the real one as itself (the same process,
# its pid the script's `game`) and KILLs a game it starts at a moment the case names: the k-th
# game the script starts, or every one, so many seconds after its start, or as the next Break is
# sent to it (the stand-in xdotool first on the script's PATH KILLs it as the Break's Ctrl goes
# down; a script gives each game one Break, its last, as it ends it). The moments are chosen
# where each script waits on the game: its window, a size or a picture, the test game's play, a
# take-up, the closing Break.
#   bash scripts_on_a_killed_game.sh GAME SOURCE_FOLDER HELPERS_FOLDER
# The cases run side by side, cases_at_once at a time, each in a folder of its own and with
# display numbers of its own from DISPLAY_NUMBER+200 on.
set -uo pipefail
# shellcheck source=lib/left_behind.bash
. "${0%"${0##*/}"}lib/left_behind.bash"
start_script 'exe src helpers' "$@"
here=$(dirname "$(readlink -f "$0")")

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# Each case: the script, then its moments, each the game it KILLs (its number, from 1 in the
# order the script starts them, or `all`) and when (seconds after that game's start, or `break`).
# Where a script's runs go side by side, its moments KILL every game: the first game started may
# be one whose own run ends it before its moment comes; but some game must still be there at it,
# on a machine as fast as any: the scripts that signal their games at the instructions or early
# in the test game (some 3 to 4 s after the game's start on an idle machine) KILL them at 1 and
# 2 s, as they start and while they stand at the instructions or start the test game.
cases=(
  "window_smoke.sh 1:1 1:4 1:break 2:25"
  "take_up_clicks.sh 1:3 1:15 1:break"
  "pause_click.sh all:3 all:20 all:break"
  "close_after_alt_enter.sh all:2 all:5"
  "xwayland_modes.sh all:3 all:12 all:break"
  "wayland_game_ends.sh all:3 all:8 all:break"
  "second_signal.sh all:1 all:2"
  "signal_at_exit.sh all:1 all:2"
  "display_stops_answering.sh all:1 all:2"
  "wayland_stops_answering.sh all:1 all:2"
  "wayland.sh all:4 all:break"
  "display_loss.sh all:1 all:3"
  "other_compositors.sh all:4"
  "wayland_lost_at_opening.sh 1:0"
  "no_display.sh 1:0 all:1"
  "window_opening_crash.sh 1:0"
  "no_desktop_bus.sh 1:0"
)
# Settings of a script's own for its cases, as the words of a shell's command line:
# xwayland_modes.sh plays one of its runs, which go one after another, each with a mutter of its
# own and one game; wayland.sh and pause_click.sh, whose runs go side by side, some of theirs (at
# the instructions, after a drag and Alt+Enter, a unit's orders after a take-up; under a window
# manager and on a bare server): each run claims its room in memory until it ends, and most play
# to their end before their one Break, so that all of them, beside the other cases, may wait for
# room past the case's bound on a loaded machine.
declare -A case_settings=([xwayland_modes.sh]=RUNS=off_window
  [wayland.sh]="RUNS='at_the_instructions from_full_screen_720 still_click_into_window_east'"
  [pause_click.sh]="RUNS='openbox_1280x1024 bare_1280x1024'")
# Each script that takes the GAME plays it, but those that hand it to other scripts: each one
# has its case.
for script in "$here"/*.sh; do
  played_by=${script##*/}
  case $played_by in scripts_*.sh | arguments.sh) continue ;; esac
  # The script's own start, its first; a stand-in's that it writes out comes later.
  grep -m 1 "^start_script " "$script" | grep -q "^start_script '[^']*exe" || continue
  [[ " ${cases[*]} " == *" $played_by "* ]] || fail "$played_by plays the game and has no case here"
done
cases_at_once=${CASES_AT_ONCE:-6}
# How long the path of a case's TMPDIR is, at least: that of a test command's TMPDIR
# (/tmp/script-PID-START/tmp), this script's folder in it and the case's, where pids have seven
# digits and start times, in ticks of a hundredth of a second since the machine started, eight
# (ten days up).
case_folder_length=64
# Seconds a script has from its start to its end, a third of its own bound under CTest: one that
# plays on to its end takes some minutes, one whose game has gone fails within a minute of it.
case_within=300
# How a failure names the game's end: the library's words for a KILL, or its status.
named_end='signal 9|KILL|status 137'

real_xdotool=$(command -v xdotool || true)
# The stand-ins of a case in the folder $1, the game's name the real one's: the game counts its
# starts, KILLs itself as the case in $1/case says, and runs the real game as itself, in its own
# folder; the xdotool KILLs the games waiting for a Break. Each KILL is noted in $1/killed. A
# library the script preloads into the game (one that marks the game's exit) goes to the game
# alone: the stand-in's own commands and its watcher, which ends by itself, run without it, and
# the game takes the environment the stand-in was given, as the kernel keeps it (a preloaded
# library may take its own settings out of the stand-in's as it loads; so the stand-in is bash's
# own program, with no env between). Where the case KILLs the game at its first moment, the
# stand-in KILLs itself just before it would run the game: a game that ends by itself at once
# is gone before a watcher's first look. A watcher counts its seconds on the clock, as a loaded
# machine slows its naps. Both KILL through kill_live, which notes only a KILL that ended a game.
make_stand_ins() {
  local folder=$1
  # KILLs the game $1 where it still lives and notes $2 in killed. A game that has ended lingers
  # until its script reaps it, and a KILL to it then "goes" as to a live one, so the game is
  # stopped first: stopped, it cannot end by itself, and one that had ended is left alone.
  cat >"$folder/kill_live" <<EOF
#!$BASH
. "$here/lib/processes.bash"
game=\$1
kill -STOP "\$game" 2>/dev/null || exit 0
# Stopped, ended, or (where the kernel has not stopped it within a minute) KILLed all the same.
now_into clock
deadline=\$((clock + 60000000))
while stat_of "\$game" && [[ \${fields[0]} != [TtZX] ]] && [ "\$clock" -lt "\$deadline" ]; do
  sleep 0.01
  now_into clock
done
stat_of "\$game" && [[ \${fields[0]} != [ZX] ]] || exit 0
kill -KILL "\$game" 2>/dev/null && echo "\$2" >>"\${BASH_SOURCE[0]%/*}/killed"
EOF
  cat >"$folder/${exe##*/}" <<EOF
#!$BASH
folder=\${BASH_SOURCE[0]%/*}
mapfile -d '' -t given </proc/\$\$/environ
unset LD_PRELOAD
start=1
until mkdir "\$folder/start.\$start" 2>/dev/null; do start=\$((start + 1)); done
read -r which when <"\$folder/case"
if [ "\$which" = all ] || [ "\$which" = "\$start" ]; then
  if [ "\$when" = break ]; then
    echo "\$\$" >>"\$folder/at-break"
  elif [ "\$when" = 0 ]; then
    echo "game \$start, at its first moment" >>"\$folder/killed"
    kill -KILL "\$\$"
  else
    bash -c '
      game=\$1 folder=\$2 start=\$3 when=\$4
      until [ "\$(readlink "/proc/\$game/exe" 2>/dev/null)" = "$exe" ]; do
        [ -e "/proc/\$game" ] || exit 0
        sleep 0.02
      done
      due=\$((\${EPOCHREALTIME//[!0-9]/} + when * 1000000))
      while [ "\${EPOCHREALTIME//[!0-9]/}" -lt "\$due" ]; do
        [ -e "/proc/\$game" ] || exit 0
        sleep 0.1
      done
      "\$folder/kill_live" "\$game" "game \$start, \$when s in"
    ' watcher "\$\$" "\$folder" "\$start" "\$when" </dev/null >/dev/null 2>&1 &
  fi
fi
cd "${exe%/*}" && exec env -i "\${given[@]}" "$exe" "\$@"
EOF
  cat >"$folder/xdotool" <<EOF
#!$BASH
folder=\${BASH_SOURCE[0]%/*}
if [ "\$1 \$2" = "keydown Control_L" ] && [ -s "\$folder/at-break" ]; then
  while read -r game; do
    [ "\$(readlink "/proc/\$game/exe" 2>/dev/null)" = "$exe" ] &&
      "\$folder/kill_live" "\$game" "game \$game, at its Break"
  done <"\$folder/at-break"
  : >"\$folder/at-break"
fi
exec "$real_xdotool" "\$@"
EOF
  chmod +x "$folder/kill_live" "$folder/${exe##*/}" "$folder/xdotool"
}

# One case: the script $1 with its game KILLed as $2 says, in the folder $3, its displays from
# DISPLAY_NUMBER+$4 on. Its verdict goes into $3/verdict: "ok", or why the case failed.
run_case() {
  local script=$1 moment=$2 folder=$3 places=$4 status clock deadline out=$3/out what
  what="$script, game ${moment%%:*} KILLed ${moment#*:}"
  [ "${moment#*:}" = break ] && what="$script, game ${moment%%:*} KILLed at its Break" ||
    what+=" s in"
  # The script's folders lie as deep as the test command's can: their names hold pids and the
  # times processes started, which grow as the machine stays up, and a socket's path within them
  # must still fit its 107 bytes.
  local tmp=$folder/t
  while [ ${#tmp} -lt "$case_folder_length" ]; do tmp+=t; done
  mkdir -p "$tmp" "$folder/game"
  make_stand_ins "$folder/game"
  echo "${moment%%:*} ${moment#*:}" >"$folder/game/case"
  local settings
  eval "settings=(${case_settings[$script]:-})"
  start_unreported "$folder/pid" env ${settings[@]+"${settings[@]}"} TMPDIR="$tmp" \
    PATH="$folder/game:$PATH" \
    DISPLAY_NUMBER=$((${DISPLAY_NUMBER:-0} + places)) \
    bash "$here/$script" "$folder/game/${exe##*/}" "$src" "$helpers" >"$out" 2>&1 ||
    { echo "$what: the script did not start" >"$folder/verdict"; return; }
  now_into clock
  deadline=$((clock + case_within * 1000000))
  while still_runs "$started_pid" "$started_start" && [ "$clock" -lt "$deadline" ]; do
    nap 0.5
    now_into clock
  done
  if still_runs "$started_pid" "$started_start"; then
    # What it ran then tells where it stood (a look for room in memory, a wait of its own).
    local below started named running
    processes_below "$started_pid"
    running=$(process_lines ${below[@]+"${below[@]}"} | tail -n 8)
    kill -TERM "$started_pid"
    wait "$job"
    echo "$what: the script was still running $case_within s after its start, running:" \
      "${running:- nothing below it}" "$(tail -n 3 "$out")" >"$folder/verdict"
    return
  fi
  started_status "$folder/pid" "$job"
  local unnamed
  unnamed=$(grep '^FAILED' "$out" | grep -vE "$named_end" | head -n 3)
  if [ ! -s "$folder/game/killed" ] && [ "$status" = 77 ]; then
    echo "skipped $what: $(grep -m 1 '^skipped' "$out")" >"$folder/verdict"
  elif [ ! -s "$folder/game/killed" ]; then
    echo "$what: no game was KILLed (the script ended with status $status):" \
      "$(tail -n 3 "$out")" >"$folder/verdict"
  elif [ "$status" = 0 ] || [ "$status" = 77 ]; then
    echo "$what: the script ended with status $status:" "$(tail -n 3 "$out")" >"$folder/verdict"
  elif ! grep -q FAILED "$out"; then
    echo "$what: the script ended with status $status, telling of no failure:" \
      "$(tail -n 3 "$out")" >"$folder/verdict"
  elif [ -n "$unnamed" ]; then
    echo "$what: a failure did not say how the game ended: $unnamed" >"$folder/verdict"
  elif ! grep -qE "FAILED.*($named_end)" "$out"; then
    echo "$what: no failure said how the game ended: $(grep FAILED "$out" | head -n 3)" \
      >"$folder/verdict"
  else
    echo "ok $what: $(grep -m 1 FAILED "$out" | head -c 200)" >"$folder/verdict"
  fi
  rm -rf "$tmp"
}

# The stand-ins' kill_live, before any case: on a process that has ended but is not yet reaped
# (its parent never reaps it) it must note nothing, on a live one the KILL that ends it.
check_kill_live() {
  local folder=$work/kill_live fd keeper ended live status clock deadline fields name started_pid \
    started_start job
  mkdir -p "$folder"
  make_stand_ins "$folder"
  : >"$folder/killed"
  exec {fd}< <(exec python3 -c 'import os, time
child = os.fork()
if child == 0:
    os._exit(0)
print(child, flush=True)
time.sleep(60)')
  keeper=$!
  read -r ended <&"$fd"
  exec {fd}<&-
  start_unreported "$folder/live" sleep 60 ||
    { fail "the stand-ins' kill_live could not be tried: no live process started"; return; }
  live=$started_pid
  now_into clock
  deadline=$((clock + 20000000))
  until { stat_of "$ended" && [ "${fields[0]}" = Z ]; } || [ "$clock" -ge "$deadline" ]; do
    nap 0.05
    now_into clock
  done
  stat_of "$ended" && [ "${fields[0]}" = Z ] ||
    fail "the stand-ins' kill_live could not be tried: the process that had ended was not a" \
      "zombie 20 s on"
  "$folder/kill_live" "$ended" "the process that had ended"
  "$folder/kill_live" "$live" "the live process"
  started_status "$folder/live" "$job"
  kill "$keeper" 2>/dev/null
  [ "$(cat "$folder/killed")" = "the live process" ] && [ "$status" = 137 ] ||
    fail "the stand-ins' kill_live noted \"$(paste -s -d ';' "$folder/killed")\" where only a live" \
      "process's KILL was to be noted, that process ending with status $status"
}
check_kill_live

# Every case, cases_at_once at a time, each one's display numbers 32 apart.
started=$(now)
folders=() pending=()
i=0
for line in "${cases[@]}"; do
  read -r script moments <<<"$line"
  for moment in $moments; do
    folders+=("$work/$i")
    pending+=("$script $moment $work/$i $((200 + 32 * i))")
    i=$((i + 1))
  done
done
for entry in "${pending[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$cases_at_once" ]; do nap 0.5; done
  # shellcheck disable=SC2086
  run_case $entry &
done
wait
skipped=""
for folder in "${folders[@]}"; do
  verdict=$(cat "$folder/verdict" 2>/dev/null || echo "case ${folder##*/}: no verdict")
  case $verdict in
    "ok "*) echo "$verdict" ;;
    "skipped "*) echo "$verdict" && skipped=1 ;;
    *) fail "$verdict" ;;
  esac
done
took=$(($(now) - started))
[ "$failed" = 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "scripts on a killed game test: what could run passed; the rest was skipped"
  exit 77
fi
echo "scripts on a killed game test passed: ${#folders[@]} cases, each failing with the game's" \
  "end named, in $((took / 1000000)) s"
