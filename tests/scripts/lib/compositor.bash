# What the scripts that run the game on SDL's own Wayland driver share: a compositor (weston) that
# draws into the tests' virtual display, with no panel and a background of one colour, and the
# game started on it, all ended with the script. A script calls use_compositor in place of
# use_virtual_display, and sets `screen_w` and `screen_h` before it starts the compositor; safe
# under `set -e`.

# shellcheck source=lib/virtual_display.bash
. "${BASH_SOURCE[0]%/*}/virtual_display.bash"

socket="game-test"
# A window is what is not background (its frame's shadow too).
background='#00FF00'

# What use_virtual_display does, with the tools $@, and the compositor's settings: its and the
# game's own folder for the connection, and its configuration.
use_compositor() {
  use_virtual_display "$@"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  weston_ini=$work/weston.ini
  cat >"$weston_ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff${background#\#}
locking=false
animation=none
startup-animation=none
EOF
}

# The frame that SDL has libdecor draw round the window on a desktop comes from a plugin: without
# one, libdecor says so on standard error and the window has no frame. A script that needs either
# the frame or the game's lines alone on standard error ends with status 77 (skipped) there.
require_frame_plugin() {
  compgen -G '/usr/lib/*/libdecor/plugins-1/*.so' >/dev/null && return 0
  compgen -G '/usr/lib/libdecor/plugins-1/*.so' >/dev/null && return 0
  echo "skipped: no libdecor plugin that draws a window's frame is installed"
  exit 77
}

# Whether the screen's picture $1.png shows the compositor's background anywhere: in a window it
# does, in full screen the game covers it.
shows_background() {
  [ "$(convert "$work/$1.png" -fill black +opaque "$background" -format '%[fx:maxima]' info:)" != 0 ]
}
# The picture's place in a window on the screen's picture $1.png, the page's size, pixel for
# pixel: the window with its frame is the largest part of the screen that is not background (the
# compositor's pointer may stand apart from it), wherever the compositor put it, and the frame (a
# shadow on every side, a title bar above) leaves the picture as far from its bottom as from its
# sides. The compositor may put the window at the screen's top, its title bar above the screen:
# there the part starts at the screen's first row. Sets pic_x, pic_y, pic_w and pic_h; false, with
# the reason in `why`, where that part is too small for the page.
picture_in_window() {
  local box fw fh fx fy margin above
  box=$(convert "$work/$1.png" -fill white +opaque "$background" -fill black -opaque "$background" \
    -define connected-components:verbose=true -connected-components 8 null: 2>"$work/convert.said" |
    awk '/srgb\(255,255,255\)/ && $4 > area { area = $4; box = $2 } END { print box }')
  IFS='x+' read -r fw fh fx fy <<<"$box"
  if [ -z "$box" ]; then
    cp "$work/$1.png" "$work/unread-$1.png" 2>/dev/null
    why="the window with its frame is 0x0, too small for the page: no component read from $1.png \
(kept as unread-$1.png; convert said: $(head -c 300 "$work/convert.said"))"
    return 1
  fi
  margin=$(((${fw:-0} - 640) / 2))
  above=$margin
  [ "${fy:-0}" = 0 ] && above=0
  if [ "$margin" -lt 0 ] || [ "${fh:-0}" -lt $((480 + margin + above)) ]; then
    why="the window with its frame is ${fw:-0}x${fh:-0}, too small for the page"
    return 1
  fi
  pic_x=$((fx + margin)) pic_y=$((fy + fh - margin - 480)) pic_w=640 pic_h=480
}

# Keys sent with XTEST go to the window under the X pointer, the compositor's, which covers the
# whole virtual display. The pointer comes to rest on the screen's last pixel, where the pointer
# that the compositor draws falls almost wholly outside its picture; the compositor sees the move
# as a hand's.
park_pointer() {
  xdotool mousemove $((screen_w - 10)) $((screen_h - 10))
  sleep 0.1
  xdotool mousemove $((screen_w - 1)) $((screen_h - 1))
}

# The virtual display for the compositor, as start_display makes one, in a session of its own: an
# X server ends at once on Ctrl+C or a hangup, so in the script's process group it would go under
# the compositor, which then spins on its lost connection, never reading its own TERM, until the
# KILL seconds later. Out of the group it goes as the script ends it, once the compositor has gone.
start_compositor_display() {
  own_session=1 start_display "$@"
}

# Starts the compositor over the whole virtual display and parks the pointer; its messages go to
# $work/weston.log. Sets `weston`; false, with the compositor's messages on standard error, where
# its socket never came. With `own_session` set, the compositor has a session of its own, as a
# server that the script stops needs (see start_display).
start_compositor() {
  rm -f "$XDG_RUNTIME_DIR/$socket"
  ${own_session:+setsid} weston --config="$weston_ini" --backend=x11-backend.so \
    --width="$screen_w" --height="$screen_h" --socket="$socket" >"$work/weston.log" 2>&1 &
  weston=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || { sed 's/^/  weston: /' "$work/weston.log" >&2; return 1; }
  sleep 0.5
  park_pointer
}

# The game on the compositor, through SDL's own Wayland driver. Sets `game`; false where the
# compositor or its display has gone.
launch_on_compositor() {
  game_driver=wayland launch_game
}

# The compositor must outlive each game it runs: on a desktop it is the whole desktop. weston
# aborts where a game leaves it to keep the pointer confined to a surface that leaves full screen
# or goes, within a moment of the game's end. False, with the compositor's own word in `why`,
# where the compositor has ended.
compositor_outlives_game() {
  sleep 1.5
  kill -0 "$weston" 2>/dev/null && return 0
  why="the compositor ended with the game, its last word: $(grep -m1 -i -e assert -e abort \
    "$work/weston.log" || tail -n 1 "$work/weston.log")"
  return 1
}

# The compositor's last lines, on standard error, for a failure's report: its own timestamped
# lines and an assertion's or abort's, without the lists of its start-up. A compositor that cut
# the game's connection says so there where it says anything (weston: "error in client
# communication", for a request it refused and for a client it could send no more events to), and
# one that ended says why.
compositor_last_lines() {
  [ -s "$work/weston.log" ] || return 0
  echo "the compositor's last lines:" >&2
  grep -E -i '^\[[0-9:.]+\]|assert|abort' "$work/weston.log" | tail -n 8 | sed 's/^/  weston: /' >&2
}

# From the instructions, a new game of two empires: ME (colour 13), played at this screen, and
# .CPU (colour 15), the computer's; the hand-out comes next.
new_game_of_me_and_cpu() {
  key Escape
  key Return
  key Return
  answer 2
  key Return
  answer ME
  answer 13
  answer .CPU
  answer 15
  key Return
}
# The page $1.png shows the hand-out's panel: "[space] defers, [Enter] completes", in green.
in_the_hand_out() {
  convert "$work/$1.png[200x12+0+369]" -format %c histogram:info: | grep -qi '#00AA00'
}
# Pixels of ME's colour (13) in the part $2 of the page $1.png.
me_pixels() {
  convert "$work/$1.png[$2]" -fill black +opaque '#FF55FF' -fill white -opaque '#FF55FF' \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
# The box round the ring in ME's colour (13) on the map of the page $1.png, the hand-out's or the
# one a unit's orders show, with the unit and the city in it, and its centre: into ring_w, ring_h,
# ring_x and ring_y (its top left corner), ring_cx and ring_cy; false where the map shows none.
# Where given, the rectangle $2 of the page ("X0,Y0 X1,Y1": a city of ME's, say) is left out.
ring_of() {
  local box
  box=$(convert "$work/$1.png[$map_part]" ${2:+-fill black -draw "rectangle $2"} \
    -fill black +opaque '#FF55FF' -format '%@' info: 2>/dev/null)
  IFS='x+' read -r ring_w ring_h ring_x ring_y <<<"$box"
  [ "${ring_w:-0}" -gt 20 ] 2>/dev/null || return 1
  ring_cx=$((ring_x + ring_w / 2)) ring_cy=$((ring_y + ring_h / 2))
}
