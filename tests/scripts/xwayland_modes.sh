#!/usr/bin/env bash
# The real game under XWayland on a Wayland desktop, whose pointer moves by relative motion, as a
# mouse moves it: mutter without a screen (its virtual monitor 1024x768), which starts XWayland as
# the game connects, driven through its remote-desktop interface. In the hand-out, across Alt+Enter
# into a window and back, three times, the ring must rest where the X server has the pointer and
# a small motion of the hand must move it from there: with the pointer over the window in both
# modes, and with a pointer that Alt+Enter leaves off the window, once the hand brings it in. At a
# unit's orders, across Alt+Enter into a window and back, twice, the unit still awaits its orders,
# a click where the hand brings the pointer is taken as its order, and the next take-up moves the
# pointer onto the steering point. The three runs go one after another, each with a folder of its
# own in the script's, named by the run, for the game's messages, mutter's, its steps and pictures:
# a failed run's stay there, where the next run would write its own over them.
#   bash xwayland_modes.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# HOLD_AFTER_SIZE_MS=N holds the game N milliseconds each time it sizes its window, before it asks
# the window's place, as a loaded machine may hold it (the compositor meanwhile puts the window at
# the screen's top left): the helpers' library that holds it stands in the HELPERS_FOLDER. RUNS
# names the runs to play, of those three.
# mutter takes the lowest X display number that it finds free, so each run has namespaces of its
# own: its network's, where the abstract X sockets are its own, and its mounts', where /tmp is a
# folder of the run's that shows the script's folder, this script's and the game's where they
# stand in /tmp. It never takes another server's display. Without mutter, XWayland, a message bus
# of its own (dbus-run-session), Python's GObject bindings (python3-gi, which the remote-desktop
# session is held through) or such namespaces, the script ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
here=$(readlink -f "${0%"${0##*/}"}")

screen_w=1024 screen_h=768
map_colour='#AA0000'

# --- Inside a run's namespaces, under its own message bus.

# The remote-desktop session: `driver` answers each command with a line (remote_desktop.py).
drive() {
  local answer
  echo "$*" >&"${driver[1]}"
  read -r -t 10 answer <&"${driver[0]}" || fail "the remote-desktop session did not answer \"$*\""
  [ "$answer" = ok ] || fail "the remote-desktop session refused \"$*\": $answer"
}
# The hand moves the pointer by ($1, $2), until the X server has it elsewhere; ten seconds. After
# $3, where given, a motion that never reaches the server is made again from the screen's corner.
# The run fails, saying how, where the game ends meanwhile.
hand_moves() {
  local before x y
  before=$(pointer_on_screen)
  drive move "$1" "$2"
  [ "$1 $2" = "0 0" ] && return 0
  for _ in $(seq 100); do
    game_runs "${3:-a motion of ($1,$2)}"
    [ "$(pointer_on_screen)" != "$before" ] && return 0
    sleep 0.1
  done
  [ -n "${3:-}" ] || fail "a motion of ($1,$2) never reached the X server's pointer (still at $before)"
  # A compositor that put its pointer off the window as its hold went (see ring_follows) tells the
  # server nothing of a motion there: the hand takes the pointer into the screen's corner, where
  # the screen's edges stop it, and from there onto the point that the motion aimed at.
  lagged=$((lagged + 1))
  echo "note: $3: a motion of ($1,$2) never reached the X server's pointer at ($before)"
  read -r x y <<<"$before"
  drive move -2000 -2000
  hand_moves $((x + $1)) $((y + $2))
}
# Where the X server has the pointer on the screen: the compositor's place once a motion has
# crossed the game's window.
pointer_on_screen() { xdotool getmouselocation | sed -E 's/x:(-?[0-9]+) y:(-?[0-9]+).*/\1 \2/'; }
# The hand brings the pointer to the screen point ($1, $2), after $3: a second motion where the
# X server learned where the compositor has the pointer only from the first (see ring_follows).
hand_brings_to() {
  local x y
  read -r x y <<<"$(pointer_on_screen)"
  hand_moves $(($1 - x)) $(($2 - y))
  read -r x y <<<"$(pointer_on_screen)"
  near $((x - $1)) $((y - $2)) 1 && return 0
  lagged=$((lagged + 1))
  echo "note: $3: the hand's motion to ($1,$2) brought the X server's pointer to ($x,$y)"
  hand_moves $(($1 - x)) $(($2 - y))
  read -r x y <<<"$(pointer_on_screen)"
  near $((x - $1)) $((y - $2)) 1 ||
    fail "$3: a second motion to ($1,$2) brought the X server's pointer to ($x,$y)"
}

# The game's window, in `win_x`, `win_y`, `win_w` and `win_h`; the run fails, saying how, where
# it is gone (see window_geometry).
window_place() { window_geometry; }
# Until the window has the size of the mode $1 (full or window); twenty seconds.
window_in() {
  local size="$screen_w $screen_h"
  [ "$1" = window ] && size="640 480"
  for _ in $(seq 100); do
    game_runs "$1: as the window was to take the size $size"
    window_place
    [ "$win_w $win_h" = "$size" ] && return 0
    sleep 0.2
  done
  fail "$1: the window never took the size $size (it is ${win_w}x$win_h at ($win_x,$win_y)," \
    "the window manager's state $(xprop -id "$window" _NET_WM_STATE 2>&1 | sed 's/.*= //')" \
    "$(xprop -id "$window" WM_NORMAL_HINTS 2>&1 | tr -s '\n\t' ' ')"
}
# The ring's middle on the page (the ring is the only part of the map's rows in the first empire's
# colour larger than a city's cross), into `ring`; false where the picture shows none. A ring that
# the page's top or left edge cuts is as wide as it is high. Where a city's cross of that colour
# touches the ring, the two make one part, longer one way than the ring: the ring's size is then
# the part's shorter side, and it lies at whichever end of the longer side more of the part's
# pixels lie on a circle of that size round its middle (the cross at the ring's foot put the
# middle 3 px low).
ring_now() {
  local box
  ring=""
  game_runs "as the ring was looked for"
  timeout 10 import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -sample '640x480!' -crop 640x350+0+0 +repage \
    -fill black +opaque "$map_colour" -fill white -opaque "$map_colour" "$work/ring.png" \
    2>/dev/null || return 1
  box=$(convert "$work/ring.png" -define connected-components:verbose=true -connected-components 8 \
    null: 2>/dev/null | awk '/(srgb\(255,255,255\)|gray\(255\))$/ && $4 > 30 { print $2; exit }')
  [ -n "$box" ] || return 1
  ring=$(convert "$work/ring.png" -crop "$box" +repage txt:- 2>/dev/null | awk -v box="$box" '
    function on_circle(left, top,   cx, cy, n, i, d) {
      cx = left + (size - 1) / 2; cy = top + (size - 1) / 2; n = 0
      for (i = 0; i < pixels; i++) {
        d = sqrt((px[i] - cx) ^ 2 + (py[i] - cy) ^ 2) - (size - 1) / 2
        if (d >= -1 && d <= 1) n++
      }
      return n
    }
    BEGIN { split(box, b, /[x+]/); w = b[1]; h = b[2]; x0 = b[3]; y0 = b[4] }
    /#FFFFFF|white/ { split($1, p, /[,:]/); px[pixels] = x0 + p[1]; py[pixels] = y0 + p[2]; pixels++ }
    END {
      d = w > h ? w : h
      x = x0 == 0 ? w - d / 2 : x0 + w / 2; y = y0 == 0 ? h - d / 2 : y0 + h / 2
      if (x0 > 0 && y0 > 0 && w != h) {
        size = w < h ? w : h
        if (w > h) {
          x = x0 + size / 2
          if (on_circle(x0 + w - size, y0) > on_circle(x0, y0)) x = x0 + w - size + size / 2
        } else {
          y = y0 + size / 2
          if (on_circle(x0, y0 + h - size) > on_circle(x0, y0)) y = y0 + h - size + size / 2
        }
      }
      print int(x), int(y)
    }')
  [ -n "$ring" ]
}
# Until two pictures in a row show the ring at one place, into `ring`; ten seconds.
ring_at_rest() {
  local before=""
  for _ in $(seq 50); do
    game_runs "$1"
    if ring_now && [ "$ring" = "$before" ]; then return 0; fi
    before=$ring
    sleep 0.2
  done
  window_place
  fail "$1: the ring never came to rest (last seen at ${ring:-no place}), the X server's pointer" \
    "at ($(pointer_on_screen)) on the screen, the window ${win_w}x$win_h at ($win_x,$win_y)"
}
# The page point under the pointer in the mode $1, into `at`.
pointer_on_page() {
  local x y
  read -r x y <<<"$(pointer_on_screen)"
  window_place
  at="$(((x - win_x) * 640 / win_w)) $(((y - win_y) * 480 / win_h))"
}
# Within $3 page pixels (2 where none is given).
near() { [ "${1#-}" -le "${3:-2}" ] && [ "${2#-}" -le "${3:-2}" ]; }
# The ring at rest in the mode $1, after $2, into `ring`: at the X server's pointer, where it comes
# there within ten seconds; otherwise where it rests last (the motion after it tells whether it
# stood on the compositor's pointer, which the server may know only from that motion).
ring_settled() {
  local rx ry px py
  for _ in $(seq 20); do
    ring_at_rest "$2"
    read -r rx ry <<<"$ring"
    pointer_on_page "$1"
    read -r px py <<<"$at"
    near $((rx - px)) $((ry - py)) && return 0
    sleep 0.5
  done
}
# In the mode $1, after $2: the ring rests where the X server has the pointer, and the hand's
# motion by six screen pixels right and four down moves it from there, onto the server's pointer.
# The server learns where the compositor has the pointer from the compositor's word on a motion:
# after the window has taken a new place under a still pointer, a busy compositor may say nothing
# new until the hand moves (the server then has the pointer where the window's frame moved it),
# and where the compositor held the pointer for the game's move in full screen it may put its
# pointer elsewhere as the hold goes, after the window has its new place. The server's pointer,
# and the ring with it, then comes onto the compositor's at the first motion. Where the server's
# pointer did not move by the hand's motion, one more motion judges the ring's.
ring_follows() {
  local rx ry sx sy s2x s2y
  ring_settled "$1" "$2"
  read -r rx ry <<<"$ring"
  read -r sx sy <<<"$(pointer_on_screen)"
  ring_moves_with_hand "$1" "$2" "$rx" "$ry"
  read -r s2x s2y <<<"$(pointer_on_screen)"
  near $((s2x - sx - 6)) $((s2y - sy - 4)) 2 && return 0
  lagged=$((lagged + 1))
  echo "note: $2: the X server's pointer came from ($sx,$sy) to ($s2x,$s2y) at a motion of (6,4)"
  read -r rx ry <<<"$ring"
  ring_moves_with_hand "$1" "$2, a motion after the server learned where the pointer is" \
    "$rx" "$ry" again
}
lagged=0
# In the mode $1, after $2, the ring at rest at page ($3, $4): the hand moves by (6,4), and the
# ring comes to rest on the server's pointer, moved by the motion unless the server's pointer came
# from elsewhere (see ring_follows), which it may not $5 (again).
ring_moves_with_hand() {
  local r2x r2y px py dx=6 dy=4 ex ey sx sy s2x s2y
  read -r sx sy <<<"$(pointer_on_screen)"
  hand_moves "$dx" "$dy" "$([ -n "${5:-}" ] || echo "$2")"
  for _ in $(seq 50); do
    ring_now && [ "$ring" != "$3 $4" ] && break
    sleep 0.2
  done
  [ "$ring" != "$3 $4" ] || fail "$2: the hand's motion never moved the ring from page ($3,$4)"
  # A busy game may draw the ring twice alike before it has read the whole motion: ten seconds.
  for _ in $(seq 10); do
    ring_at_rest "$2"
    read -r r2x r2y <<<"$ring"
    pointer_on_page "$1"
    read -r px py <<<"$at"
    near $((r2x - px)) $((r2y - py)) && break
    sleep 0.5
  done
  near $((r2x - px)) $((r2y - py)) ||
    fail "$2: the ring stands at page ($r2x,$r2y), the X server's pointer at ($px,$py)"
  read -r s2x s2y <<<"$(pointer_on_screen)"
  if ! near $((s2x - sx - dx)) $((s2y - sy - dy)) 2; then
    [ -z "${5:-}" ] && return 0
    fail "$2: at a motion of ($dx,$dy) the X server's pointer came from ($sx,$sy) to ($s2x,$s2y)"
  fi
  ex=$((dx * 640 / win_w)) ey=$((dy * 480 / win_h))
  # The compositor may speed the hand's motion up a little, the more where a loaded machine sends
  # its events bunched (6 page pixels for 3.75 once): 3 page pixels; a ring that stood apart from
  # the pointer jumped 5 and more.
  near $((r2x - $3 - ex)) $((r2y - $4 - ey)) 3 ||
    fail "$2: a motion of ($dx,$dy) on the screen moved the ring from page ($3,$4) to ($r2x,$r2y)"
}
# Alt+Enter into the mode $1, pressed as a player presses it: it reaches the window that has the
# X server's keyboard focus, which mutter gives the game's window as it maps it, late on a busy
# machine; until the game's window has it, ten seconds.
alt_enter_into() {
  local focus=""
  for _ in $(seq 50); do
    focus=$(xdotool getwindowfocus 2>/dev/null)
    [ "$focus" = "$window" ] && break
    game_runs "$1: as its window was to have the keyboard for Alt+Enter"
    sleep 0.2
  done
  [ "$focus" = "$window" ] || fail "$1: the game's window never had the keyboard for Alt+Enter" \
    "(the X server's focus on ${focus:-no window})"
  xdotool key alt+Return
  window_in "$1"
}

# After $1, the hand having brought the pointer onto the window: until the X server has it there.
# The server reads the compositor's word on a motion by the window's place as it last knew it: a
# motion made before the window's late move has landed (see ring_follows) may put the server's
# pointer off the window, where the compositor has it on the window, and the game's pointer and
# ring stay where the server last had one on the window. The compositor tells the server again at
# the next motion, which the server then reads by the window's new place: one pixel at a time, ten.
server_has_pointer_in() {
  local x y
  for _ in $(seq 10); do
    read -r x y <<<"$(pointer_on_screen)"
    window_place
    [ "$x" -ge "$win_x" ] && [ "$y" -ge "$win_y" ] && [ "$x" -lt $((win_x + win_w)) ] &&
      [ "$y" -lt $((win_y + win_h)) ] && return 0
    lagged=$((lagged + 1))
    echo "note: $1: the X server has the pointer at ($x,$y), off the window" \
      "${win_w}x$win_h at ($win_x,$win_y)"
    hand_moves 1 1
  done
  fail "$1: after ten motions the X server still has the pointer at ($x,$y), off the window" \
    "${win_w}x$win_h at ($win_x,$win_y)"
}
# Pointer over the window in both modes: the middle of the screen.
over_window() {
  to_the_hand_out
  ring_at_rest "the hand-out"
  local i
  for i in 1 2 3; do
    # The hand in the middle again, whatever the server's pointer did at a motion before.
    hand_brings_to 512 400 "$i: in the hand-out in full screen"
    ring_follows full "$i: in the hand-out in full screen"
    alt_enter_into window
    ring_follows window "Alt+Enter $i into a window"
    alt_enter_into full
    ring_follows full "Alt+Enter $i back into full screen"
  done
}
# A pointer near the screen's corner, which Alt+Enter into a window leaves off the window: the
# hand brings it in, and the ring follows it from where it comes in.
off_window() {
  local i
  to_the_hand_out
  ring_at_rest "the hand-out"
  for i in 1 2 3; do
    hand_brings_to 60 60 "$i: in the hand-out in full screen, to the corner"
    ring_follows full "$i: in the hand-out in full screen, the pointer at the corner"
    alt_enter_into window
    # The compositor may put its pointer elsewhere as its hold on it goes (see ring_follows): the
    # hand takes it into the screen's corner, where the screen's edges stop it, and in from there.
    drive move -2000 -2000
    hand_moves 366 314
    server_has_pointer_in "$i: into a window, the pointer brought in from the corner"
    ring_follows window "$i: into a window, the pointer brought in from the corner"
    alt_enter_into full
    ring_follows full "$i: back into full screen"
  done
}

# The page as the game's window shows it, into $work/$1.png: the unit's helpers read the page so
# (the X server of a compositor's keeps no picture of its root window).
page_picture() {
  timeout 10 import -window "$window" "$work/window.png" 2>/dev/null &&
    convert "$work/window.png" -sample '640x480!' "$work/$1.png"
}
# The hand brings the pointer onto the page point ($1, $2), after $3 (see hand_brings_to).
hand_to_page() {
  window_place
  hand_brings_to $((win_x + (2 * $1 + 1) * win_w / 1280)) \
    $((win_y + (2 * $2 + 1) * win_h / 960)) "$3"
}
click() {
  drive press 1
  sleep 0.3
  drive release 1
}
# In the mode $1, after $2: until the unit taken up awaits orders in a picture that stands still,
# in $work/before.png, the X server's pointer on the steering point (the map's centre, the unit's
# place), where the take-up moved it; forty seconds.
take_up_at_centre() {
  local x y
  for _ in $(seq 40); do
    game_runs "$2"
    pointer_on_page "$1"
    read -r x y <<<"$at"
    near $((x - 320)) $((y - 160)) 1 && settled_page before 1 && return 0
    sleep 0.5
  done
  fail "$2: no unit came up with the pointer on the steering point (the pointer at page ($at))"
}
# In the mode $1, after $2, a unit awaiting orders in before.png that was taken up in the mode
# left: Alt+Enter leaves it awaiting its orders; the hand brings the pointer from where the server
# has it 30 page pixels east of the unit in one motion, and a click there must be taken as the
# unit's order (the unit comes up again on a later date: a press taken as made before the game's
# move would be dropped); the next take-up then moves the pointer back onto the steering point.
aim_follows() {
  local from
  cp "$work/before.png" "$work/taken_up.png"
  settled_page before || fail "$2: the picture never stood still after Alt+Enter"
  same_unit taken_up before || fail "$2: the unit taken up before Alt+Enter no longer awaits orders"
  pointer_on_page "$1"
  from=$at
  hand_to_page 350 160 "$2"
  settled_page before || fail "$2: the picture never stood still with the pointer east of the unit"
  click
  unit_up_again ||
    fail "$2: a click east of the unit, the pointer brought there from page ($from): $why"
  take_up_at_centre "$1" "$2, the next take-up"
}
# At a unit's orders in a game of two: the first empire takes the northernmost city in the
# hand-out (the button held a while: a pass of the hand-out reads it once), and its army comes up
# with the pointer on the steering point; across Alt+Enter into a window and back, twice, a click
# acts where the hand brings the pointer, and the next take-up moves the pointer onto the unit.
take_up() {
  local i mode=full
  key Escape
  new_game_of_two_humans 0
  ring_at_rest "the hand-out of a game of two"
  hand_to_page 240 38 "the hand-out of a game of two"
  drive press 1
  sleep 0.5
  drive release 1
  sleep 0.5
  key Return
  take_up_at_centre full "the first take-up"
  for i in 1 2 3 4; do
    mode=$([ "$mode" = full ] && echo window || echo full)
    alt_enter_into "$mode"
    aim_follows "$mode" "Alt+Enter $i into $mode at a unit's orders"
  done
}

inside() {
  local name=$1 socket i
  mkdir -p -m 1777 /tmp/.X11-unix
  mutter --headless --wayland --virtual-monitor "${screen_w}x$screen_h" >"$work/mutter.log" 2>&1 &
  for _ in $(seq 100); do
    socket=$(compgen -G '/tmp/.X11-unix/X*' | head -n 1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break
    sleep 0.1
  done
  [ -n "$socket" ] || { sed 's/^/  mutter: /' "$work/mutter.log" >&2; fail "mutter made no X display"; }
  export DISPLAY=:${socket##*/X} XAUTHORITY
  XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
  coproc driver { /usr/bin/python3 "$here/remote_desktop.py" 2>&1; }
  # It waits up to twenty seconds for mutter's name on the bus.
  read -r -t 30 i <&"${driver[0]}" && [ "$i" = ok ] ||
    fail "no remote-desktop session: ${i:-no answer}"
  local held=()
  [ -z "${SIZE_HOLD_MS:-}" ] || held=(LD_PRELOAD="$size_hold" SIZE_HOLD_MS="$SIZE_HOLD_MS")
  start_game "$work/game.log" env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "${held[@]}" "$exe" ||
    fail "the game's start was never noted"
  find_window || fail "no window: $why"
  window_in full
  # The compositor's pointer onto the window, as a hand brings it.
  hand_moves 1 1
  "$name"
  game_runs "before its closing Break"
  break_until_gone 20 || fail "the game did not end on Break: $break_why"
  game_gone
  [ "$ended_status" = 0 ] || fail "at its closing Break the game ended $ended_how"
  local lag=""
  [ "$lagged" = 0 ] ||
    lag=" (the X server learned where the pointer was only from a motion $lagged times)"
  echo "ok $name$lag"
}

if [ -n "${XWAYLAND_MODES_RUN:-}" ]; then
  work=$1 exe=$2 size_hold=${3:-}
  inside "$XWAYLAND_MODES_RUN"
  exit 0
fi

# --- The script.
start_script 'exe' "$@"
use_virtual_display mutter Xwayland dbus-run-session unshare xdotool xwininfo import convert
size_hold=""
if [ -n "${HOLD_AFTER_SIZE_MS:-}" ]; then
  size_hold=${helpers:-}/libsize_hold.so
  [ -f "$size_hold" ] ||
    { echo "FAILED: HOLD_AFTER_SIZE_MS asks for a hold, and no library holds the game at $size_hold"; exit 1; }
fi
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
  { echo "skipped: Python's GObject bindings (python3-gi) are not installed"; exit 77; }

# The run $1 in namespaces of its own (see above), its message bus its own too.
in_own_namespaces() {
  local own=$work/$1-tmp folder place shown=()
  folder=$(readlink -f "$work")
  # The run's message bus and mutter keep their sockets in a folder of the run's own: the one the
  # script was given may lie in a /tmp the run does not see, or be a desktop's. It lies in the
  # run's /tmp, where its path is short: a socket's path has room for 107 bytes, which the
  # script's folder may take up where it lies deep (a test of the scripts in the test command's).
  mkdir -m 0700 "$own" "$own/runtime" "$folder/$1"
  # The run's /tmp shows the script's folder, this script's and the game's where they lie in /tmp.
  for place in "$folder" "$here" "$(dirname "$(readlink -f "$exe")")"; do
    case $place in /tmp/*) mkdir -p "$own${place#/tmp}" && shown+=("$place") ;; esac
  done
  unshare --user --map-root-user --mount --net -- sh -c '
    set -e
    own=$1 && shift
    while [ "$1" != -- ]; do mount --bind "$1" "$own${1#/tmp}" && shift; done
    shift
    mount --rbind "$own" /tmp
    exec "$@"' sh "$own" "${shown[@]}" -- \
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/tmp/runtime XWAYLAND_MODES_RUN="$1" \
    SIZE_HOLD_MS="${HOLD_AFTER_SIZE_MS:-}" \
    dbus-run-session -- "$BASH" "$here/${0##*/}" "$folder/$1" "$exe" "$size_hold"
}
unshare --user --map-root-user --mount --net -- true 2>/dev/null ||
  { echo "skipped: no namespaces of its own can be made for mutter's X server"; exit 77; }

status=0
for run in ${RUNS:-over_window off_window take_up}; do
  in_own_namespaces "$run" || status=1
done
exit "$status"
