#!/usr/bin/env bash
# The real game started where no display can be opened (DISPLAY unset, as from a remote shell;
# DISPLAY naming a display over TCP where nothing listens, a host that is not there, a server of
# this machine that is not running (alone, or beside a WAYLAND_DISPLAY that names no socket), one
# that refuses the game, a screen the server does not have, or no display the X library can read;
# SDL's Wayland driver, asked for or the one SDL would pick, with no compositor where the client
# library looks)
# ends at once with status 1 and one line of its own on standard error, the last, that says why,
# and never a false why, instead of running unseen; a display that takes the connection and never
# answers leaves the game to a TERM or Ctrl+C at once; where SDL's dummy driver is asked for by
# name (the window tests do), it opens on it.
#   bash no_display.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# Its servers, one after the other, take the first free number from DISPLAY_NUMBER=N on (0 where
# it is unset); the displays with no server, of this machine and over TCP, take a free number some
# hundreds above, which the script holds (its lock file) while the game looks there. Every game
# it starts looks for a compositor in an empty folder of its own, so that none opens on the
# desktop's. Where a tool for the servers is missing it runs what it can and ends with status 77
# (skipped).
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script 'exe' "$@"
use_virtual_display

xvfb=""
game=""
# Where DISPLAY is unset or names no display the game can use, SDL goes on to its Wayland driver,
# which finds a desktop's compositor at XDG_RUNTIME_DIR's wayland-0 (WAYLAND_DISPLAY unset) and
# opens the game there: the game looks in a folder of the script's own, where none listens.
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

failed=0
fail() {
  echo "FAILED: $*" >&2
  sed 's/^/  game: /' "$work/game.log" >&2
  failed=1
}
skipped=""
skip() {
  echo "skipped: $*"
  skipped=1
}

# Starts the game with the environment changes given and waits at most 10 s for its end (a hang
# is ended); sets `status`, and `timed_out` for a game still there (see game_within).
run_game() { game_within 10 -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"; }
# The game ended with status 1 and said why in one line of its own, the line $2 (the window
# system's libraries may say things of theirs before it).
ended_saying() {
  local said
  said=$(grep -cE '^(cannot start the display:|the display was lost)' "$work/game.log")
  if [ -n "$timed_out" ]; then
    fail "$1: the game was still running 10 s after it started"
  elif [ "$status" != 1 ]; then
    game_ended_with "$status"
    fail "$1: the game ended $ended_how"
  elif [ "$said" -gt 1 ]; then
    fail "$1: the game said $said lines of its own on why it ended, where one was due"
  elif ! grep -qxF "$2" "$work/game.log"; then
    fail "$1: the game did not say \"$2\""
  elif [ "$(tail -n 1 "$work/game.log")" != "$2" ]; then
    fail "$1: the game's line \"$2\" was not the last on standard error"
  fi
}

# Whether something of this machine listens on TCP port 6000 + $1, where an X server, or ssh's
# forward of another machine's, takes connections to the display number $1 over the network.
listens_on_tcp() {
  local port
  port=$(printf ':%04X' $((6000 + $1)))
  cat /proc/net/tcp /proc/net/tcp6 2>/dev/null |
    awk -v port="$port" '$4 == "0A" && substr($2, length($2) - 4) == port { found = 1 }
      END { exit !found }'
}

# A display number that nothing of this machine holds or listens at over TCP, some hundreds above
# the numbers that the tests' servers take, from DISPLAY_NUMBER where it is set, else from 0 (ssh
# forwards displays from 10 on), into `unused`, and held for the script until release_number:
# other tests, this build's and the other's, start servers beside this one at numbers of their
# own, some hundreds up too, and one that came at this number while the game looked there would
# answer it. The number's lock file names a process of the script's, which keeps every X server
# from it while it runs, and the other scripts' searches (free_display_number) go past it; taken
# only where no other had it (the shell's noclobber makes it at once or not at all), and where no
# server's socket came there first. The process is noted as a server is (note_x_server) before
# the lock file names it: a hangup to the script's group ends it before the script's end can see
# it, and the end then removes the lock file by the note.
hold_unused_number() {
  local number=$((${DISPLAY_NUMBER:-0} + 300 + $$ % 600))
  while :; do
    number=$(free_display_number "$number")
    if ! listens_on_tcp "$number"; then
      sleep 300 &
      holder=$!
      if note_x_server "$number" "$holder" &&
        (set -C && printf '%10d\n' "$holder" >"/tmp/.X$number-lock") 2>/dev/null; then
        if ! x_socket_at "$number" && ! listens_on_tcp "$number"; then
          unused=$number
          return 0
        fi
        rm -f "/tmp/.X$number-lock"
      fi
      processes_end_within=1 end_process "$holder"
    fi
    number=$((number + 1))
  done
}
# Lets the number held (hold_unused_number) go.
release_number() {
  rm -f "/tmp/.X$unused-lock"
  processes_end_within=1 end_process "$holder"
}

run_game -u DISPLAY
ended_saying "DISPLAY unset" "cannot start the display: DISPLAY is not set"

# A display over TCP where nothing listens (as another machine's, which ssh forwards over a port
# of its own), or a host that is not there: whether a server answered cannot be told from here.
hold_unused_number
for display in "localhost:$unused" host.invalid:0; do
  run_game DISPLAY="$display"
  ended_saying "DISPLAY=$display" "cannot start the display: DISPLAY=$display could not be opened \
(no window system there, or it refused the connection)"
done
release_number

# SDL's Wayland driver where no compositor answers: the line names the socket that the client
# library tried (WAYLAND_DISPLAY, wayland-0 where it is not set, in XDG_RUNTIME_DIR unless it is
# a path), or the folder it needed. Where no driver is asked for and DISPLAY is not set, SDL would
# have used Wayland.
run_game -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=wayland
ended_saying "SDL_VIDEODRIVER=wayland, XDG_RUNTIME_DIR unset" \
  "cannot start the display: XDG_RUNTIME_DIR is not set"
run_game SDL_VIDEODRIVER=wayland
ended_saying "SDL_VIDEODRIVER=wayland, WAYLAND_DISPLAY unset" \
  "cannot start the display: no compositor answered at $runtime/wayland-0"
run_game SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=no-socket
ended_saying "SDL_VIDEODRIVER=wayland, WAYLAND_DISPLAY naming no socket" \
  "cannot start the display: no compositor answered at $runtime/no-socket"
run_game -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY="$runtime/nothing"
ended_saying "SDL_VIDEODRIVER=wayland, an absolute WAYLAND_DISPLAY to nothing" \
  "cannot start the display: no compositor answered at $runtime/nothing"
run_game -u DISPLAY WAYLAND_DISPLAY=no-socket
ended_saying "no driver asked for, DISPLAY unset, WAYLAND_DISPLAY naming no socket" \
  "cannot start the display: no compositor answered at $runtime/no-socket"

# A display of this machine that no server holds, alone and beside a WAYLAND_DISPLAY that names
# no socket (in the test's own folder) with no driver asked for: where DISPLAY is set SDL tries X
# first, so the line is X's, not the compositor's.
display_without_server() {
  local wayland
  for wayland in "" "WAYLAND_DISPLAY=no-socket"; do
    # shellcheck disable=SC2086
    run_game DISPLAY=":$1" $wayland
    ended_saying "DISPLAY=:$1, no server${wayland:+, $wayland}" \
      "cannot start the display: no window system answered at DISPLAY=:$1"
  done
}

# A cookie that the client sends to whatever display it opens, and that a server admits.
cookie_file() {
  echo "ffff 0000 0000 0012 4d49542d4d414749432d434f4f4b49452d31 0010 $2" |
    xauth -q -f "$1" nmerge - 2>/dev/null
}

# Whether the process $1 has a socket open: before the window opens the game has none but its
# connection to the window system.
holds_a_connection() {
  local fd
  for fd in "/proc/$1/fd/"*; do
    [[ "$(readlink "$fd" 2>/dev/null)" == socket:* ]] && return 0
  done
  return 1
}

# The game on the display the server has stopped on: connected, it waits for an answer that never
# comes; the signal $1 must end it, by that signal, within 3 s. Started from this script, the game
# would have Ctrl+C ignored as a background job of a shell without job control does: a player's
# shell leaves it at its default, which env restores for the Ctrl+C case (a TERM needs no help).
ended_by_signal_while_unanswered() {
  local signal=$1 ctrl_c_at_default=""
  [ "$signal" = INT ] && ctrl_c_at_default=1
  if ! start_game "$work/game.log" env ${ctrl_c_at_default:+--default-signal=INT} \
    -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XAUTHORITY="$work/cookie" "$exe"; then
    fail "SIG$signal to a game whose display never answers: the game's start was never noted"
    return
  fi
  for _ in $(seq 200); do
    holds_a_connection "$game" && break
    game_lives || break
    sleep 0.1
  done
  sleep 0.5
  signal_game "$signal"
  for _ in $(seq 30); do game_lives || break; sleep 0.1; done
  if game_lives; then
    signal_game KILL
    game=""
    fail "SIG$signal to a game whose display never answers: the game was still there 3 s later"
    return
  fi
  game_gone
  [ "$ended_status" = $((128 + $(kill -l "$signal"))) ] ||
    fail "SIG$signal to a game whose display never answers: it ended $ended_how, not by the signal"
}

# Servers that admit only the holders of their cookie, and the game without it (a wrong one, or
# none, as after su or sudo to another user): a server answered, so the game must not say that
# none did. Xlib refuses a screen that the server does not have in the same way. One server
# listens where servers of this machine usually do, the other only in /tmp/.X11-unix.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null && command -v xdpyinfo >/dev/null; then
  cookie_file "$work/cookie" "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  cookie_file "$work/wrong" 0123456789abcdef0123456789abcdef
  base_options=("${display_options[@]}" -auth "$work/cookie")
  for listening in "" "-nolisten local"; do
    # shellcheck disable=SC2206
    display_options=("${base_options[@]}" $listening)
    where=${listening:+, listening only in /tmp/.X11-unix}
    : >"$work/game.log"
    # The server listening only in /tmp/.X11-unix is the one that stops, in a session of its own.
    if ! XAUTHORITY="$work/cookie" own_session=$listening start_display 640x480 \
      "$work/display"; then
      fail "no virtual display with a cookie could be started${where}: $display_failure"
      continue
    fi
    for authority in wrong none; do
      run_game DISPLAY="$DISPLAY" XAUTHORITY="$work/$authority"
      ended_saying "a server that refuses the game (XAUTHORITY=$authority${where})" \
        "cannot start the display: the window system at DISPLAY=$DISPLAY refused the connection"
    done
    run_game DISPLAY="$DISPLAY.1" XAUTHORITY="$work/cookie"
    ended_saying "screen 1 of a server of one screen${where}" "cannot start the display: the \
window system at DISPLAY=$DISPLAY.1 refused the connection, or has no screen 1"
    # Names the X library cannot read, beside a server that takes the game at $DISPLAY.
    if [ -z "$listening" ]; then
      for unreadable in "$DISPLAY." "${DISPLAY}x"; do
        run_game DISPLAY="$unreadable" XAUTHORITY="$work/cookie"
        ended_saying "DISPLAY=$unreadable beside a server at $DISPLAY" \
          "cannot start the display: DISPLAY=$unreadable is not a display name"
      done
    fi
    if [ -n "$listening" ]; then
      kill -STOP "$xvfb"
      ended_by_signal_while_unanswered TERM
      if env --default-signal=INT true 2>/dev/null; then
        ended_by_signal_while_unanswered INT
      else
        skip "Ctrl+C to a game whose display never answers: env cannot restore the signal"
      fi
      kill -CONT "$xvfb"
    fi
    end_process "$xvfb"
    xvfb=""
  done
else
  skip "the servers that refuse the game or never answer: Xvfb, xauth or xdpyinfo is not installed"
fi
hold_unused_number
display_without_server "$unused"
release_number

# Asked for by name, the dummy driver opens: the game runs (at its instructions) until a TERM,
# which it takes as a close.
if ! start_game "$work/game.log" env -u DISPLAY SDL_VIDEODRIVER=dummy "$exe"; then
  fail "SDL_VIDEODRIVER=dummy: the game's start was never noted"
elif ! runs_on_for 2000000; then
  game_gone
  fail "SDL_VIDEODRIVER=dummy: the game ended at once, $ended_how"
else
  signal_game TERM
  game_ends_by "$game_ends_within"
  if [ -n "$timed_out" ]; then
    fail "SDL_VIDEODRIVER=dummy: the game did not end within $game_ends_within s of a TERM"
  elif [ "$status" != 0 ]; then
    game_ended_with "$status"
    fail "SDL_VIDEODRIVER=dummy: after a TERM the game ended $ended_how"
  fi
fi
game=""

[ "$failed" = 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "no-display test: what could run passed; the rest was skipped"
  exit 77
fi
echo "no-display test passed"
