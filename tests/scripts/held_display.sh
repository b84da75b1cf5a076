#!/usr/bin/env bash
# The virtual displays that the scripts start come up only on servers of their own. Where
# DISPLAY_NUMBER names a display that another server holds (listening in both places, or only in
# /tmp/.X11-unix), and where it is unset beside a display held only in /tmp/.X11-unix at the
# first free number (where a server that picks its own number would go), the start goes on to a
# free number and its own server answers there; starts side by side from the same number, as the
# two builds' scripts run, never share one; a lock file left by a server that has gone, its pid
# now another process's, does not turn a start away; no start harms the held displays; and a
# start that fails says why in one line, the server's own words with it, within seconds.
#   bash held_display.sh [GAME [SOURCE_FOLDER [HELPERS_FOLDER]]]
# Its displays come from numbers of its own, counted from DISPLAY_NUMBER as the other scripts'
# are (from 0 where it is unset), so that DISPLAY_NUMBER moves them with the rest.
set -uo pipefail
# shellcheck source=lib/virtual_display.bash
. "${0%"${0##*/}"}lib/virtual_display.bash"
start_script '' "$@"
use_virtual_display Xvfb xdpyinfo

# The held displays' servers, by number.
declare -A held_by
lock=""

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# The held displays' screen, a size that no start here asks for.
held_size=1111x777
# The screen size that answers at DISPLAY, or nothing.
screen_size() { timeout 5 xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2; exit}'; }

# Holds a display as another's server would, started in the usual way (its lock file with it),
# with the options $@ beside its screen of held_size, at the first free number from `from` on.
# The screen that answers there is its own only where the lock file holds its pid: another run
# of this script beside this one may hold that number with a screen of the same size. Sets
# `held_at`; false where none answered within 20 s.
hold_display() {
  local number pid
  for _ in $(seq 5); do
    number=$(free_display_number "$from")
    # In a session of its own: a hangup to the script's group would reset it, its sockets
    # going for a moment.
    (
      note_x_server "$number"
      exec setsid Xvfb ":$number" -screen 0 "${held_size}x24" -nolisten tcp -noreset "$@"
    ) 2>"$work/held-$number.log" &
    pid=$!
    for _ in $(seq 200); do
      kill -0 "$pid" 2>/dev/null || break
      if [ "$(DISPLAY=":$number" screen_size)" = "$held_size" ] &&
        [ "$(tr -d ' ' <"/tmp/.X$number-lock" 2>/dev/null)" = "$pid" ]; then
        held_by[$number]=$pid
        held_at=$number
        return 0
      fi
      sleep 0.1
    done
    end_process "$pid"
    from=$((number + 1))
  done
  return 1
}

# DISPLAY_NUMBER as the script was given it, which each start here sets for itself.
base=${DISPLAY_NUMBER:-}
# Far above the numbers that the other scripts' servers take, as the other build's tests may run
# beside this one.
from=$((${base:-0} + 300 + $$ % 600))
hold_display || { fail "no display could be held"; exit 1; }
both=$held_at
from=$((both + 1))
hold_display -nolisten local || {
  fail "no display listening only in /tmp/.X11-unix could be held"
  exit 1
}
folder=$held_at
# The one held at the first free number, only while the starts one by one run: a server that
# picks its own number, which another's script beside this one may start, would take its socket.
lowest=""

# The held displays must come through every start untouched, each answering at its number with
# its own screen: a server started where one listens only in /tmp/.X11-unix takes that socket,
# and removes it as it ends. $1 tells after what.
held_ones_answer() {
  local number size
  for number in "$both" "$folder" $lowest; do
    size=$(DISPLAY=":$number" screen_size)
    [ "$size" = "$held_size" ] && continue
    fail "after $1 the held display :$number answered with ${size:-nothing}, not its $held_size" \
      "(its server $(kill -0 "${held_by[$number]}" 2>/dev/null && echo runs || echo "has gone"), its" \
      "socket in /tmp/.X11-unix $([ -S "/tmp/.X11-unix/X$number" ] && echo stands || echo "has gone"))"
  done
}

# One start with DISPLAY_NUMBER $1 at the place $2, of the screen size $3: it must come up, on
# no held display, and its own screen must answer there. Says how it went in the file $4.
own_start() {
  DISPLAY_NUMBER=$1 start_display "$3" "$4.display" "$2"
  local started=$? size=""
  [ "$started" = 0 ] && size=$(screen_size)
  if [ "$started" != 0 ]; then
    echo "no display came up: $display_failure" >"$4"
  elif [[ " :$both :$folder :$lowest " == *" $DISPLAY "* ]]; then
    echo "it came up on the held display $DISPLAY" >"$4"
  elif [ "$size" != "$3" ]; then
    echo "$DISPLAY answered with a screen of ${size:-no size}, not the start's $3" >"$4"
  elif ! kill -0 "$xvfb" 2>/dev/null; then
    echo "its server had gone" >"$4"
  else
    echo "ok ${DISPLAY#:}" >"$4"
  fi
}

# Where DISPLAY_NUMBER names each held display, where it names a free number with a lock file
# that a live process's pid holds, as one left by a server that has gone, and where it is unset.
# Another run of this script beside this one may take a free number first. The sleeper stands in
# a session of its own, as a server does: a signal to the script's group leaves it to the script's
# end, which then removes its lock file too.
setsid sleep 1000 &
sleeper=$!
lock_at=$folder
for _ in $(seq 20); do
  lock_at=$(free_display_number "$((lock_at + 1))")
  lock=/tmp/.X$lock_at-lock
  (set -C && printf '%10d\n' "$sleeper" >"$lock") 2>/dev/null && break
  lock=""
done
[ -n "$lock" ] || fail "no lock file could be left from :$((folder + 1)) to :$lock_at"
# Where a start with the script's own DISPLAY_NUMBER (unset: from 0) comes first.
from=${base:-0}
hold_display -nolisten local || {
  fail "no display listening only in /tmp/.X11-unix could be held at the first free number"
  exit 1
}
lowest=$held_at
# what, DISPLAY_NUMBER (empty: unset)
for case in "beside :$lowest held only in /tmp/.X11-unix:$base" "held in both places:$both" \
  "held only in /tmp/.X11-unix:$folder" "a lock file of a live pid, no server:$lock_at"; do
  what=${case%:*} number=${case##*:}
  own_start "$number" 0 640x480 "$work/alone"
  read -r verdict <"$work/alone"
  [[ "$verdict" == "ok "* ]] || fail "DISPLAY_NUMBER=${number:-(unset)} ($what): $verdict"
  end_process "$xvfb"
  xvfb=""
done
held_ones_answer "the starts one by one"
end_process "${held_by[$lowest]}"
lowest=""

# Two sets of six starts side by side, all from the held display's number, each set at the places
# 0 to 5, each start with a screen size of its own: every one comes up, on numbers all apart.
for set in 0 1; do
  for place in $(seq 0 5); do
    (
      own_start "$both" "$place" "$((640 + set * 8))x$((480 + place))" "$work/side-$set-$place"
      for _ in $(seq 1200); do [ -e "$work/end" ] && break; sleep 0.1; done
      [ -n "$xvfb" ] && end_process "$xvfb"
    ) &
    starts+=($!)
  done
done
numbers=()
for set in 0 1; do
  for place in $(seq 0 5); do
    verdict_file=$work/side-$set-$place
    for _ in $(seq 1200); do [ -s "$verdict_file" ] && break; sleep 0.1; done
    read -r verdict <"$verdict_file" 2>/dev/null || verdict="no word within two minutes"
    case $verdict in
      "ok "*) numbers+=("${verdict#ok }") ;;
      *) fail "side by side from DISPLAY_NUMBER=$both, set $set, place $place: $verdict" ;;
    esac
  done
done
shared=$(printf '%s\n' ${numbers[@]+"${numbers[@]}"} | sort | uniq -d | tr '\n' ' ')
[ -z "$shared" ] || fail "starts side by side shared the numbers $shared"
: >"$work/end"
wait "${starts[@]}"
starts=()
held_ones_answer "the starts side by side"

# Starts that the server refuses, an option it does not know given: DISPLAY_NUMBER (empty: unset)
# and the numbers tried. Each must be false, its server gone, saying why in one line that carries
# the server's own words (a start that waited out its bound instead says so), and, where it went
# from number to number, which it tried. How long it took is shown; a minute is a bound for a
# hang alone, as a busy machine starts a server in a second or more.
refusals=(
  "$both|3"
  "$base|32"
)
base_options=("${display_options[@]}")
display_options=("${base_options[@]}" -no-such-option)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r number tries <<<"$refusal"
  what="DISPLAY_NUMBER=${number:-(unset)}, $tries tries, -no-such-option"
  began=$(now)
  if DISPLAY_NUMBER=$number display_tries=$tries start_display 640x480 "$work/refused"; then
    fail "$what: a display came up at $DISPLAY"
    end_process "$xvfb"
    xvfb=""
    continue
  fi
  took=$((($(now) - began) / 1000))
  echo "$what: the start failed in $took ms"
  [ "$took" -lt 60000 ] || fail "$what: the start took $took ms to fail"
  [ -z "$xvfb" ] || fail "$what: the start left its server ($xvfb) noted"
  case $display_failure in
    *$'\n'*) fail "$what: the start's reason took more than one line: $display_failure" ;;
    *"Unrecognized option: -no-such-option"*) ;;
    *) fail "$what: the start's reason does not carry the server's words: $display_failure" ;;
  esac
  [ -z "$number" ] || [[ "$display_failure" == "tried :"*" to :"* ]] ||
    fail "$what: the start's reason does not say which numbers it tried: $display_failure"
done
display_options=("${base_options[@]}")
held_ones_answer "the refused starts"

[ "$failed" = 0 ] || exit 1
echo "held display test passed: on numbers ${numbers[*]} beside :$both and :$folder held"
