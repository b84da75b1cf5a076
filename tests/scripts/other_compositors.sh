#!/usr/bin/env bash
# The real game on SDL's own Wayland driver under compositors other than weston, each drawing into
# the tests' virtual display: mutter nested (with a message bus of its own), which offers no
# relative pointer and fails to carry out the pointer constraints it offers, and two wlroots
# compositors, which refuse to run as root: sway, which where the tests run as root runs as the
# user COMPOSITOR_USER (default nobody), and cage, a kiosk with no relative pointer nor pointer
# constraints, which shows every window over its whole screen, as in full screen, and asks windows
# to frame themselves (run as it comes, in namespaces of its own: see in_kiosk_namespaces). Under
# each the game must open in full screen, go into a window (under cage, the same picture) and
# back at the instructions twice (the same picture in full screen each time), end with
# status 0 on Break and on a TERM, and in a unit's orders of a -5 deal live through the pointer's
# trip onto the command bar and back, where the game shows it and hides it again, and through
# Alt+Enter into a window and back, and end with status 0 on Break; under sway, after sway's own
# full screen (asked for through swaymsg, as its full-screen key does), Alt+Enter must take the
# game back into a window and the next one into full screen again; and in sway's tiling layout,
# which tiles the window over the whole output, the window must show the page as full screen does
# and a click in the hand-out take the city under the pointer. In the hand-out after a click, under
# sway (floating and tiled) and cage, after Alt+Enter into a window and after Alt+Enter back, a
# motion of 2 px must move the ring a step, never a leap; under sway, with the pointer held from a
# take-up through Alt+Enter into a window, a click with a still hand must act where sway holds the
# pointer. The compositor must outlive each game.
#   bash other_compositors.sh GAME [SOURCE_FOLDER [HELPERS_FOLDER]]
# The runs go side by side, each with a display and a compositor of its own; DISPLAY_NUMBER=N
# gives the displays :N, :N+1 and so on instead of :0, :1 and so on. A compositor that is missing
# is skipped, saying why; where all are, the script ends with status 77 (skipped).
set -uo pipefail
# shellcheck source=lib/compositor.bash
. "${0%"${0##*/}"}lib/compositor.bash"
# shellcheck source=lib/side_by_side.bash
. "${0%"${0##*/}"}lib/side_by_side.bash"
start_script 'exe' "$@"
use_compositor Xvfb xdotool xdpyinfo import convert compare
# A failure is its run's verdict and ends the run; the compositor's last lines go with it.
fail() {
  local said
  failure_said "$@"
  say "$said"
  [ -f "$work/compositor.log" ] && tail -n 8 "$work/compositor.log" | sed 's/^/compositor: /' >&2
  exit 1
}

screen_w=1280 screen_h=720
# A compositor run by another user reaches the display as any client.
display_options+=(-ac)

compositors=()
if ! command -v mutter >/dev/null; then
  echo "skipped: mutter: it is not installed"
elif ! command -v dbus-run-session >/dev/null; then
  echo "skipped: mutter: dbus-run-session, which gives it a message bus of its own, is missing"
else
  compositors+=(mutter)
fi
compositor_user=""
if [ "$(id -u)" = 0 ]; then compositor_user=${COMPOSITOR_USER:-nobody}; fi
if ! command -v sway >/dev/null; then
  echo "skipped: sway: it is not installed"
elif [ -n "$compositor_user" ] && ! id -u "$compositor_user" >/dev/null 2>&1; then
  echo "skipped: sway: it refuses to run as root, and there is no user $compositor_user"
else
  compositors+=(sway)
fi
# cage makes an X server of its own for X clients, and will not start without one. That server
# takes the first display number from 0 whose lock file in /tmp and sockets (in /tmp/.X11-unix and
# in the abstract namespace) are free, and a TERM ends cage by an abort, which leaves them: so cage
# runs in namespaces of its own, its network's, where the abstract sockets are its own, and its
# mounts', where /tmp is the folder $1 of the run's, which shows the script's folder where it
# stands and the run's display (its socket, and a lock file with its server's pid); and as a user
# of its own user namespace that is not root, which wlroots refuses. Becomes the command after $1
# there; where DISPLAY is empty, no display is shown.
in_kiosk_namespaces() {
  local own=$1 folder inside="" number=${DISPLAY#:}
  shift
  folder=$(readlink -f "$work_folder")
  mkdir -m 0700 "$own" "$own/.X11-unix"
  case $folder in /tmp/*) inside=$own${folder#/tmp} && mkdir -p "$inside" ;; esac
  if [ -n "$number" ]; then
    : >"$own/.X11-unix/X$number"
    printf '%10d\n' "$xvfb" >"$own/.X$number-lock"
  fi
  exec unshare --user --map-root-user --mount --net -- sh -c '
    set -e
    [ -z "$3" ] || mount --bind "$2" "$3"
    [ -z "$4" ] || mount --bind "/tmp/.X11-unix/X$4" "$1/.X11-unix/X$4"
    mount --rbind "$1" /tmp
    shift 4
    exec unshare --map-user=1 --map-group=1 -- "$@"' sh "$own" "$folder" "$inside" "$number" "$@"
}
if ! command -v cage >/dev/null; then
  echo "skipped: cage: it is not installed"
elif ! command -v Xwayland >/dev/null; then
  echo "skipped: cage: it will not start without Xwayland, which is not installed"
elif ! (DISPLAY="" in_kiosk_namespaces "$work/kiosk-probe" true) 2>/dev/null; then
  echo "skipped: cage: no namespaces of its own can be made, outside which its X server would" \
    "take the machine's display numbers"
else
  compositors+=(cage)
fi
[ ${#compositors[@]} -gt 0 ] || exit 77

# Starts the run's compositor ($1, the run's place $2) over the whole virtual display, its messages in
# $work/compositor.log, and parks the pointer. Sets `weston` (the compositor's process, as the
# library names it), `compositor_name` (that process's name), `socket` and XDG_RUNTIME_DIR (the
# compositor's, which the game's connection goes by); false where its socket never came.
start_other_compositor() {
  # Beside the runs' folders, named by the run's place: a socket's address holds no more than 107
  # characters, which the test command's folders and a run's name may pass.
  export XDG_RUNTIME_DIR=$runs_folder/r$2
  rm -rf "$XDG_RUNTIME_DIR"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  local wlroots_env=(XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=x11 WLR_RENDERER=pixman
    WLR_LIBINPUT_NO_DEVICES=1)
  case $1 in
    mutter)
      socket=mutter compositor_name=dbus-run-sessio
      # Its message bus listens in the compositor's folder, which goes with the run, however the
      # bus ends: by the machine's own settings a session bus listens in /tmp, where one that the
      # script's end KILLs leaves its socket. The socket's name is short: the folder may lie deep
      # (see above).
      cat >"$XDG_RUNTIME_DIR/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
      MUTTER_DEBUG_DUMMY_MODE_SPECS=${screen_w}x$screen_h dbus-run-session \
        --config-file="$XDG_RUNTIME_DIR/bus.conf" mutter --nested --wayland --no-x11 \
        --wayland-display="$socket" >"$work/compositor.log" 2>&1 &
      ;;
    sway)
      cat >"$work/sway.config" <<EOF
xwayland disable
output * resolution ${screen_w}x$screen_h bg $background solid_color
default_border none
default_floating_border none
EOF
      # Every window floats, but in the tiled cases: there sway tiles it over the whole output.
      [[ $function == tiled* ]] ||
        echo 'for_window [app_id=".*"] floating enable' >>"$work/sway.config"
      local as=()
      compositor_name=sway
      if [ -n "$compositor_user" ]; then
        # The user reaches its folder through the run's and the scripts' folders above it, the test
        # command's too, each opened for search alone; the first folder the scripts did not make
        # stays as it is.
        local dir=$work
        while [ -O "$dir" ]; do
          case $dir in
            "$runs_folder" | "$runs_folder"/* | */script-[0-9]*-[0-9]* | */script-[0-9]*-[0-9]*/tmp)
              chmod go+x "$dir" ;;
            *) break ;;
          esac
          dir=${dir%/*}
        done
        chown "$compositor_user" "$XDG_RUNTIME_DIR"
        chmod 0644 "$work/sway.config"
        as=(runuser -u "$compositor_user" --)
        compositor_name=runuser
      fi
      # sway puts its control socket beside its Wayland socket, under a name of some 28
      # characters, and ends at once where the whole path would not fit: a test command's folders
      # take it past the bound. So sway starts in its folder and names it by its own working
      # folder, /proc/self/cwd, whatever the folder's own path.
      (cd "$XDG_RUNTIME_DIR" && exec "${as[@]}" env "${wlroots_env[@]}" \
        XDG_RUNTIME_DIR=/proc/self/cwd sway -c "$work/sway.config") >"$work/compositor.log" 2>&1 &
      socket=""
      ;;
    cage)
      # cage ends with the program it runs, which here waits while the run's shell lives and its
      # file is there (the run's end takes it away); the game comes as any client.
      kiosk_runs=$XDG_RUNTIME_DIR/kiosk-runs
      : >"$kiosk_runs"
      # The run's shell, read here: in the background job $BASHPID would be the job's own.
      local run_shell=$BASHPID
      in_kiosk_namespaces "$work/kiosk-tmp" env "${wlroots_env[@]}" cage -- sh -c \
        'while [ -e "$0" ] && [ -d "/proc/$1" ]; do sleep 0.2; done' "$kiosk_runs" "$run_shell" \
        >"$work/compositor.log" 2>&1 &
      socket="" compositor_name=cage
      ;;
  esac
  weston=$!
  for _ in $(seq 100); do
    [ -n "$socket" ] || socket=$(cd "$XDG_RUNTIME_DIR" && compgen -G 'wayland-[0-9]' | head -n 1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/${socket:-none}" ] ||
    { sed 's/^/  compositor: /' "$work/compositor.log" >&2; return 1; }
  sleep 0.5
  park_pointer
  # Nested mutter tells its clients of the pointer's motions only once its window has had a click
  # (before, a press came where the pointer entered the game's window); with no client's window
  # on it yet, the click does nothing else.
  [ "$1" != mutter ] || xdotool click 1
}

# cage, where the run started it, ends with its program, within 10 s.
end_kiosk() {
  [ -n "$kiosk_runs" ] || return 0
  rm -f "$kiosk_runs"
  for _ in $(seq 100); do
    still_runs "$weston" "" "$compositor_name" || return 0
    sleep 0.1
  done
}

# The compositor must outlive each game it runs.
compositor_lives() {
  sleep 1.5
  kill -0 "$weston" 2>/dev/null ||
    fail "$1: the compositor ended with the game, its last word: \
$(tail -n 1 "$work/compositor.log")"
}

# Whether the screen's picture $1.png shows the game in full screen: the bands beside the picture
# black but for the compositor's pointer, parked at the screen's corner, and something drawn in
# the picture. In a window the compositor's desktop shows beside it.
in_full_screen() {
  [ "$(convert "$work/$1.png" -fill black -draw "rectangle $pic_x,$pic_y \
    $((pic_x + pic_w - 1)),$((pic_y + pic_h - 1))" -draw "rectangle $((screen_w - 32)),\
$((screen_h - 32)) $screen_w,$screen_h" -format '%[fx:maxima]' info:)" = 0 ] &&
    [ "$(convert "$work/$1.png" -format '%k' info:)" -gt 2 ]
}
# Whether the game's picture in full screen on the screen's picture $1.png shows more than the
# game's first picture, blank, black all over: the compositor's pointer aside (at cage's size the
# picture fills the screen, its corner too), more than two colours.
picture_drawn() {
  [ "$(convert "$work/$1.png" -fill black -draw "rectangle $((screen_w - 32)),$((screen_h - 32)) \
    $screen_w,$screen_h" -crop "${pic_w}x$pic_h+$pic_x+$pic_y" +repage -format '%k' info:)" -gt 2 ]
}
# The game has ended before its end: the run fails saying how.
ended_early() {
  game_gone
  fail "the game ended $1, $ended_how"
}
# Until the screen shows the game in full screen ($1 full) or in a window ($1 window) and stands
# still for half a second; twenty seconds (a minute for the first picture: a machine busy building
# starts the game slowly), or $2 tries of a fifth of a second; a failure says $3 where given.
# Leaves the later of the two pictures in settled.png.
settle() {
  local previous=""
  for _ in $(seq "${2:-100}"); do
    sleep 0.2
    game_lives || ended_early "before it showed its picture ($1)"
    screen latest || continue
    if in_full_screen latest; then { [ "$1" = full ] && picture_drawn latest; } || continue; else
      [ "$1" = window ] || continue
    fi
    if [ -n "$previous" ] && [ "$(compare -metric AE "$work/settled.png" "$work/latest.png" \
      null: 2>&1 | cut -d. -f1)" -le 2000 ] 2>/dev/null; then
      mv "$work/latest.png" "$work/settled.png"
      return 0
    fi
    mv "$work/latest.png" "$work/settled.png"
    previous=1
    sleep 0.3
  done
  [ -z "${3:-}" ] || fail "$3"
  fail "the screen never settled on the game's picture ($1)"
}
# The page the screen showed last in full screen, into $1.png.
full_page() { page_of settled "$1"; }

# Ends the game by Break, status 0, the compositor still running.
break_ends() {
  end_with_break "$1"
  compositor_lives "$1"
}

# The page the screen shows in full screen is $1.png's, but for 16 pixels; a failure says so of $2.
same_page() {
  local n
  full_page now
  n=$(compare -metric AE "$work/$1.png" "$work/now.png" null: 2>&1 | cut -d. -f1)
  [ "${n:-99999}" -le 16 ] 2>/dev/null || fail "$2: the page shown differs in $n pixels"
}

# At the instructions: full screen, a window and back, twice; the same picture in full screen each
# time. Then Break ends the game, and a TERM another.
instructions() {
  launch_on_compositor
  settle full 300
  full_page at_start
  for round in 1 2; do
    key alt+Return
    settle "$window_look"
    key alt+Return
    settle full
    same_page at_start "Alt+Enter twice at the instructions ($round), in full screen"
  done
  break_ends "at the instructions"
  launch_on_compositor
  settle full 300
  local ended
  processes_end_within=$game_ends_within end_game ended
  [ "$ended" = 0 ] || { game_ended_with "$ended" && fail "a TERM ended the game $ended_how"; }
  compositor_lives "a TERM at the instructions"
}

# HUNK, the fifth of a -5 deal's six empires, has its turn: its name in its colour on the status
# line.
hunks_turn() {
  convert "$work/$1.png[200x16+0+352]" -format %c histogram:info: | grep -qi '#FF55FF'
}
# Until HUNK has its turn in full screen, $1 seconds at most by the clock, looking every fifth of a
# second: the empires before it play their turns first, which a sanitized game beside busy
# builds plays slowly, and each look's picture takes a while too.
hunk_comes() {
  local clock deadline
  now_into clock
  deadline=$((clock + $1 * 1000000))
  while [ "$clock" -lt "$deadline" ]; do
    sleep 0.2
    game_lives || ended_early "in HUNK's turn"
    screen settled && full_page turn && hunks_turn turn && return 0
    now_into clock
  done
  return 1
}
# The hand brings the pointer onto the page point ($1, $2) of the picture in full screen.
hand_to() {
  local x y
  read -r x y <<<"$(screen_point "$1" "$2")"
  xdotool mousemove "$x" "$y"
}

# A unit's orders, in full screen: a click in the hand-out, on page (93,40); HUNK's turn comes, its
# first unit up for orders, the game hiding the pointer and moving it onto the steering point. The
# hand then goes down onto the command bar, where the game shows the pointer, and back up over the
# map, where it hides it; Alt+Enter into a window and back; and Break.
orders() {
  launch_on_compositor
  settle full 300
  to_the_hand_out
  # The hand-out's prompt (its green) stands under the map, without the dialog's colour table: a
  # key made before it may go unread.
  band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came: $band_why"
  hand_to 93 40
  takes_the_city_and_ends_the_hand_out
  hunk_comes 240 || fail "HUNK's turn did not come within 240 s"
  hand_to 320 456
  sleep 1
  hand_to 320 175
  sleep 1
  game_lives || ended_early "on the pointer's trip to the bar"
  key alt+Return
  settle "$window_look"
  key alt+Return
  settle full
  hunk_comes 30 || fail "after Alt+Enter twice, the screen no longer shows HUNK's turn"
  break_ends "in a unit's orders"
}

# sway's own full screen (its request to the compositor, as its full-screen key makes), from a
# window at the instructions: the next Alt+Enter must take the game back into a window, and the
# one after into full screen again. The game went by its own idea of the mode, and Alt+Enter then
# asked for the full screen it had.
compositor_full_screen() {
  launch_on_compositor
  settle full 300
  key alt+Return
  settle window
  # The control socket by its name in sway's folder, whose own path may not fit a socket's
  # address (see start_other_compositor).
  (cd "$XDG_RUNTIME_DIR" && swaymsg -s "$(compgen -G "sway-ipc.*" | head -n 1)" fullscreen \
    enable) >/dev/null || fail "swaymsg could not ask sway for full screen"
  settle full
  key alt+Return
  settle window 25 "after sway's own full screen, Alt+Enter gave no window in 5 s"
  key alt+Return
  settle full
  break_ends "after sway's full screen and Alt+Enter twice"
}

# sway's tiling layout, where sway tiles the game's window over the whole output: after Alt+Enter
# the page shows there as in full screen, and in a new game of two players a click in the
# hand-out on the northernmost city as drawn, page (240,38), takes it for the first, its cross
# taking that empire's colour. The window kept the page's size, stretched over the tile, and a
# click acted at twice the pointer's x and one and a half times its y.
tiled() {
  local city=7x7+237+35
  launch_on_compositor
  settle full 300
  full_page at_start
  key alt+Return
  settle full 50 "in sway's tile, the picture lost its shape"
  same_page at_start "Alt+Enter into sway's tile"
  # The pointer parked at the screen's corner stands in the tile beside the page's foot, which the
  # game takes for the command bar: the hand-out would wait there until the hand came up. The hand
  # comes over the map first.
  hand_to 240 38
  key Escape
  new_game_of_two_humans ""
  band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came: $band_why"
  screen settled && full_page dealt
  hand_to 240 38
  sleep 0.3
  # The button held a while: a pass of the hand-out reads it once.
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
  for _ in $(seq 50); do
    screen settled && full_page taken
    [ "$(part_differing dealt taken "$city")" -gt 0 ] 2>/dev/null && break
    sleep 0.2
  done
  [ "$(part_differing dealt taken "$city")" -gt 0 ] 2>/dev/null ||
    fail "in sway's tile, a click on the city at page (240,38) did not take it"
  break_ends "in sway's tile"
}

# The page the screen showed last in the mode $1 (full, or window: under cage a window looks as
# full screen does), into $2.png.
mode_page() {
  if [ "$1" = full ] || [ "$window_look" = full ]; then
    page_of settled "$2"
  else
    window_on_screen || fail "$why"
    convert "$work/settled.png" -crop "640x480+$win_x+$win_y" +repage "$work/$2.png"
  fi
}
# The top left corner of the picture in a window on the screen's picture settled.png, into win_x
# and win_y: as picture_in_window finds it on a desktop of one colour, else (on a desktop of many
# colours, as nested mutter's is) the corner of the map's frame in green (2), the page's first row
# and column, where the screen shows nothing else in that green. False, with the reason in `why`,
# where neither finds it.
window_on_screen() {
  local pic_x pic_y pic_w pic_h box w h
  if picture_in_window settled; then
    win_x=$pic_x win_y=$pic_y
    return 0
  fi
  box=$(convert "$work/settled.png" -fill black +opaque '#00AA00' -format '%@' info: 2>/dev/null)
  IFS='x+' read -r w h win_x win_y <<<"$box"
  [ "${w:-0}" -ge 640 ] 2>/dev/null && [ "${h:-0}" -ge 350 ] && return 0
  why="$why; nor did the screen show the map's frame whole (its green ${box:-none})"
  return 1
}
# Alt+Enter into the mode $1 (full or window), until the screen shows the game settled there (a
# window under cage looks as full screen does).
alt_enter_into() {
  local look=$window_look
  [ "$1" = full ] && look=full
  key alt+Return
  settle "$look"
}
# Until the page shown in the mode $1 (into $2.png) passes the check $3 (run with eval); false
# where ten seconds go by without.
page_comes() {
  for _ in $(seq 50); do
    sleep 0.2
    game_lives || ended_early "while its page was awaited"
    screen settled || continue
    mode_page "$1" "$2"
    eval "$3" && return 0
  done
  return 1
}

# The hand-out across Alt+Enter: a click in the hand-out in full screen, at page (300,100), the
# ring then brought a little south-east, and Alt+Enter into a window and back into full screen.
# After each, with the hand still, a motion of 2 px must move the ring by a step its size: the map
# changes within a box of the ring's size, never by the ring's leap to where the compositor's
# pointer kept its screen point.
hand_out_across_modes() {
  local mode
  launch_on_compositor
  settle full 300
  to_the_hand_out
  band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came: $band_why"
  # Over the command bar the game shows the pointer, and over the map hides it again: from then on
  # it is the game's to show, and stays hidden in a window too.
  hand_to 320 456
  sleep 0.5
  hand_to 300 100
  sleep 0.5
  xdotool click 1
  glide 60 40 4
  for mode in window full; do
    alt_enter_into "$mode"
    mode_page "$mode" before
    xdotool mousemove_relative 2 0
    page_comes "$mode" after '[ "$(part_differing before after "$map_part")" -gt 0 ]' ||
      fail "after Alt+Enter into $mode in the hand-out, a motion of 2 px did not move the ring"
    ring_moved_a_step "$mode"
  done
  break_ends "in the hand-out after Alt+Enter"
}

# A pointer held through Alt+Enter shows where the compositor shows it. In full screen the click in
# the hand-out stands at the screen point where Instructions (page 533,470) lie in a window, as the
# window stood after a first Alt+Enter; from HUNK's take-up the compositor holds its pointer there.
# Alt+Enter into a window: sway tells where it holds its pointer on the window in its new size,
# over Instructions, and the aim goes there, onto the bar, where the game shows the pointer (sway
# draws it on the display's own pointer, which no picture of the screen shows). A click with a
# still hand must open Instructions, not act on the map where the compositor last put the pointer
# in full screen.
held_pointer_shows() {
  local x y window_x window_y win_x win_y
  launch_on_compositor
  settle full 300
  key alt+Return
  settle window
  window_on_screen || fail "$why"
  window_x=$win_x window_y=$win_y
  key alt+Return
  settle full
  x=$(((window_x + 533 - pic_x) * 640 / pic_w)) y=$(((window_y + 470 - pic_y) * 480 / pic_h))
  to_the_hand_out
  band_shows '#00AA00' '#FFFF55' 60 || fail "the hand-out never came: $band_why"
  hand_to 320 456
  sleep 0.5
  hand_to "$x" "$y"
  takes_the_city_and_ends_the_hand_out
  hunk_comes 240 || fail "HUNK's turn did not come within 240 s"
  key alt+Return
  settle window
  window_on_screen || fail "$why"
  [ "$win_x,$win_y" = "$window_x,$window_y" ] ||
    fail "the compositor put the window at $win_x,$win_y, after $window_x,$window_y the first time"
  sleep 1
  xdotool click 1
  page_comes window after_click '! shows_map after_click' ||
    fail "a still click after Alt+Enter into a window, with the pointer held since the take-up \
and shown on the bar, did not open Instructions, where the compositor showed the pointer"
  break_ends "with the pointer held through Alt+Enter"
}

# The hand-out across Alt+Enter into sway's tile and back. The tile has the whole output's size, as
# full screen has, and no other size comes to the window across the change of mode.
tiled_hand_out() {
  window_look=full hand_out_across_modes
}

# The hand-out's press with a still hand after Alt+Enter either way, where the compositor holds no
# pointer (nested mutter) and tells nothing of it after the change of mode until the hand moves: in
# a new game of ME (13) and .CPU, ME's ring brought onto a city in full screen (page 356,212), and
# Alt+Enter into a window, which leaves the compositor's pointer over the window's picture, a press
# with a still hand must take the city in the ring that the picture shows, its cross in the ring's
# middle turning ME's colour; then the ring brought onto another city in the window (page
# 100,138), and the same after Alt+Enter into full screen.
still_press_across_modes() {
  local mode middle taken="" win_x win_y
  launch_on_compositor
  settle full 300
  new_game_of_me_and_cpu
  page_comes full hand_out 'in_the_hand_out hand_out' || fail "the hand-out never came"
  # Over the command bar the game shows the pointer, and over the map hides it again.
  hand_to 320 456
  sleep 0.5
  hand_to 356 212
  sleep 0.5
  for mode in window full; do
    alt_enter_into "$mode"
    mode_page "$mode" ring
    # ME's city taken before stands apart from the ring.
    ring_of ring "$taken" || fail "after Alt+Enter into $mode in the hand-out, no ring of ME's showed"
    middle=9x9+$((ring_cx - 4))+$((ring_cy - 4))
    sleep 0.5
    xdotool mousedown 1
    sleep 0.5
    xdotool mouseup 1
    page_comes "$mode" taken "[ \"\$(me_pixels taken $middle)\" -ge 5 ] 2>/dev/null" ||
      fail "a still press after Alt+Enter into $mode in the hand-out took no city in ME's ring, \
round page $ring_cx,$ring_cy: no cross of ME's showed there"
    taken="$((ring_cx - 6)),$((ring_cy - 6)) $((ring_cx + 6)),$((ring_cy + 6))"
    if [ "$mode" = window ]; then
      window_on_screen || fail "$why"
      xdotool mousemove $((win_x + 100)) $((win_y + 138))
      sleep 0.5
    fi
  done
  key Return
  break_ends "after the hand-out's still presses across Alt+Enter"
}

# One run, NAME_COMPOSITOR (the function NAME under the compositor COMPOSITOR), and its place.
other_run() {
  local name=$1 game="" weston="" xvfb="" socket="" compositor_name="" kiosk_runs=""
  local compositor=${name##*_} function=${name%_*} round
  # How the screen shows the game in a window; cage shows it over the whole screen, as in full
  # screen, and its window on the display takes the size of 1024 by 768, where the picture fills
  # the screen.
  local window_look=window screen_w=$screen_w screen_h=$screen_h
  [ "$compositor" = cage ] && window_look=full screen_w=1024 screen_h=768
  picture_in_full_screen "$screen_w" "$screen_h"
  exit_list_of_its_own
  at_exit end_kiosk
  start_compositor_display "${screen_w}x$screen_h" "" "$2" ||
    fail "no virtual display could be started: $display_failure"
  start_other_compositor "$compositor" "$2" || fail "$compositor did not start"
  "$function"
  end_kiosk
  passed
}
runs=()
for compositor in "${compositors[@]}"; do
  runs+=("instructions_$compositor" "orders_$compositor")
  # Nested mutter tells nothing of where its pointer lies after Alt+Enter until the hand moves:
  # across Alt+Enter in its hand-out, a still press.
  if [ "$compositor" = mutter ]; then runs+=(still_press_across_modes_mutter); else
    runs+=("hand_out_across_modes_$compositor")
  fi
done
[[ " ${compositors[*]} " == *" sway "* ]] &&
  runs+=(compositor_full_screen_sway tiled_sway tiled_hand_out_sway held_pointer_shows_sway)
run_side_by_side other_run || exit 1
echo "other compositors test passed: ${#runs[@]} runs (${compositors[*]})"
