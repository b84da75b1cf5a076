#!/usr/bin/env bash
# Makes the game's 55 sound clips in assets/sound/: effects synthesised with sox, voice
# clips spoken by espeak-ng and roughened into a field-radio voice with sox.
#
# Needs espeak-ng and sox (Debian: apt-get install espeak-ng sox). The clips are committed,
# so neither building nor playing the game needs them. Run from anywhere:
#   bash tools/make_sounds.sh
# sox runs in its repeatable mode, so the noise-based effects come out the same every run.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sound"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Every clip: 22050 Hz, 16-bit, mono, its peak at LEVEL dB (default -1) so that the plain
# square-wave jingles do not drown the voices.
sx() { sox -R -D -V1 "$@"; }
finish() { sx "$1" -r 22050 -b 16 -c 1 "$out/$2" norm "${3:--1}"; }

# fx NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]: one synthesised layer.
fx() {
  local name=$1 secs=$2
  shift 2
  local synth=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  effects=("$@")
  sx -n -r 22050 -c 1 "$work/$name.wav" synth "$secs" "${synth[@]}" "${effects[@]}"
}

# mixdown NAME LAYER... : layers summed into the finished clip.
mixdown() {
  local name=$1
  shift
  if [ $# -eq 1 ]; then
    finish "$work/$1.wav" "$name"
  else
    local files=()
    for l in "$@"; do files+=("$work/$l.wav"); done
    sx -m "${files[@]}" "$work/mix.wav"
    finish "$work/mix.wav" "$name"
  fi
}

# tune NAME WAVE "FREQ SECONDS" ... : a short jingle of plucked or square notes.
tune() {
  local name=$1 wave=$2
  shift 2
  local files=() i=0
  for note in "$@"; do
    read -r f d <<<"$note"
    i=$((i + 1))
    if [ "$f" = rest ]; then
      sx -n -r 22050 -c 1 "$work/n$i.wav" trim 0 "$d"
    else
      sx -n -r 22050 -c 1 "$work/n$i.wav" synth "$d" "$wave" "$f" fade 0.005 "$d" 0.03
    fi
    files+=("$work/n$i.wav")
  done
  sx "${files[@]}" "$work/tune.wav"
  finish "$work/tune.wav" "$name" -9
}

# say NAME "WORDS": a spoken order over a field radio.
say() {
  local name=$1 words=$2
  espeak-ng -v en-us+m3 -s 165 -p 38 -a 180 -w "$work/voice.wav" "$words"
  sx "$work/voice.wav" "$work/trimmed.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  sx "$work/trimmed.wav" -r 22050 -b 16 -c 1 "$out/$name" \
    highpass 280 lowpass 3600 overdrive 6 compand 0.01,0.15 -60,-60,-30,-10,0,-4 -2 \
    pad 0.02 0.06 norm -1
}

# --- Effects, in the order the game loads them ---

# Shield zap: a rising, warbling beam with a crackle.
fx zap 0.45 sine 400-2600 -- tremolo 35 90 fade 0.01 0.45 0.12
fx crackle 0.45 whitenoise -- highpass 3000 tremolo 60 100 vol 0.25 fade 0 0.45 0.3
mixdown shields.wav zap crackle

# Fireball: a bang, a roll of fire and a long dying rumble.
fx bang 0.9 brownnoise -- lowpass 900 fade 0.002 0.9 0.75
fx roar 0.9 pinknoise -- bandpass 600 400 tremolo 9 40 vol 0.5 fade 0.05 0.9 0.6
mixdown fireball.wav bang roar

# Glue: a ship set down at sea, a splash and a low bloop.
fx splash 0.55 whitenoise -- sinc 400-3000 fade 0.005 0.55 0.45
fx bloop 0.55 sine 260-90 -- fade 0.01 0.3 0.25 vol 0.7
mixdown glue.wav splash bloop

tune lose.wav square "392 0.18" "370 0.18" "349 0.18" "262 0.5"

# Power: the fighter-bomber's heavy propeller drone.
fx prop 0.8 sawtooth 95 -- tremolo 22 70 lowpass 1400 fade 0.1 0.8 0.2
fx wind 0.8 pinknoise -- bandpass 900 600 vol 0.3 fade 0.1 0.8 0.2
mixdown power.wav prop wind

tune death.wav sine "440 0.2" "330 0.2" "247 0.2" "165 0.6"

# Fall: a long whistle dropping away.
fx whistledown 1.2 sine 2200-300 -- fade 0.02 1.2 0.3
mixdown fall.wav whistledown

# Jet: a fighter tearing past, a rising and falling whoosh.
fx jetnoise 0.9 whitenoise -- sinc 1500-6000 fade q 0.3 0.9 0.4
fx jetwhine 0.9 sine 3200-2400 -- vol 0.15 fade q 0.3 0.9 0.4
mixdown jet.wav jetnoise jetwhine

# Plains: the sub's low hum under water, with a faint ping.
fx hum 1.0 sine 70 -- tremolo 2 30 fade 0.15 1.0 0.3
fx hum2 1.0 sine 140 -- vol 0.3 fade 0.15 1.0 0.3
fx ping 1.0 sine 1200 -- fade 0 0.25 0.24 pad 0.3 vol 0.2 trim 0 1.0
mixdown plains.wav hum hum2 ping

tune title1.wav square "262 0.12" "330 0.12" "392 0.12" "523 0.3" "392 0.12" "523 0.4"

# Moon: the boomer's deeper, pulsing drone.
fx deep 1.2 sine 48 -- tremolo 4 55 fade 0.2 1.2 0.4
fx deep2 1.2 triangle 96 -- vol 0.35 tremolo 4 55 fade 0.2 1.2 0.4
mixdown moon.wav deep deep2

tune win.wav square "523 0.12" "523 0.12" "523 0.12" "659 0.3" "587 0.12" "659 0.12" "784 0.5"

tune aim.wav sine "1800 0.08" "rest 0.06" "1800 0.08" "rest 0.06" "2400 0.14"

# Booster: a rocket stage lighting up and climbing.
fx boost 1.3 brownnoise -- lowpass 1200 tremolo 30 30 fade 0.4 1.3 0.3
fx boosttone 1.3 sawtooth 60-180 -- lowpass 600 vol 0.4 fade 0.4 1.3 0.3
mixdown booster.wav boost boosttone

# Crash: a plane out of fuel falls whistling and hits the ground.
fx dive 1.4 sine 1800-400 -- fade 0 1.4 0.5 trim 0 0.8 pad 0 0.6
fx impact 1.4 brownnoise -- lowpass 700 fade 0.002 0.6 0.5 pad 0.8 0 trim 0 1.4
mixdown crash.wav dive impact

# Crawl: a ship's engine chugging through the water.
fx chug 1.0 square 55 -- lowpass 500 tremolo 6 85 fade 0.1 1.0 0.25
fx wash 1.0 brownnoise -- lowpass 400 vol 0.4 fade 0.1 1.0 0.25
mixdown crawl.wav chug wash

# Digger: an army's tracks, a rumble with the clank of the links.
fx clank 0.8 pinknoise -- bandpass 2200 1200 tremolo 13 95 fade 0.05 0.8 0.15
fx rumble 0.8 square 45 -- lowpass 300 vol 0.6 fade 0.05 0.8 0.15
mixdown digger.wav clank rumble

# Explode: the big one, a blast and a long roll.
fx blast 1.8 brownnoise -- lowpass 600 fade 0.001 1.8 1.5
fx crack 1.8 whitenoise -- highpass 1500 fade 0.001 0.25 0.24 vol 0.6 trim 0 1.8
mixdown explode.wav blast crack

tune title2.wav square "784 0.1" "659 0.1" "523 0.1" "392 0.1" "262 0.35"

tune jump.wav sine "300 0.06" "450 0.06" "600 0.06" "800 0.12"

# Launch: a missile leaving its silo.
fx ignite 1.5 pinknoise -- lowpass 2500 fade 0.3 1.5 0.6
fx climb 1.5 sine 200-900 -- vol 0.3 fade 0.3 1.5 0.6
mixdown launch.wav ignite climb

# Flamer: an ICBM's rocket roaring on its way.
fx flame 1.0 brownnoise -- bandpass 500 800 tremolo 40 25 fade 0.1 1.0 0.3
fx hiss 1.0 whitenoise -- highpass 4000 vol 0.25 fade 0.1 1.0 0.3
mixdown flamer.wav flame hiss

tune jungle.wav sine "2600 0.05" "3100 0.05" "rest 0.1" "2900 0.05" "3400 0.05" "rest 0.1" "2700 0.08"

# --- Voices and the bomber's drone, in load order ---
say vreserve.wav "Reserve"
say Vactivated.wav "Activated"
say Vselectcity.wav "Select city"
say Vonguard.wav "On guard"
say Vgoforlaunch.wav "Go for launch"
say Vcountingdown.wav "Counting down"
say Vfuel.wav "Fuel"
say Vone.wav "One"
say Vtwo.wav "Two"

# Arctic: the bomber's engines, two slightly apart so that they beat.
fx engine1 1.0 sawtooth 70 -- lowpass 900 fade 0.15 1.0 0.3
fx engine2 1.0 sawtooth 74 -- lowpass 900 fade 0.15 1.0 0.3
fx airflow 1.0 pinknoise -- bandpass 700 500 vol 0.25 fade 0.15 1.0 0.3
mixdown arctic.wav engine1 engine2 airflow

say Vintercepting.wav "Intercepting"
say Vembarkorder.wav "Embark order"
say Vmarine.wav "Marine"
say Vonboard.wav "On board"
say Vairborn.wav "Airborne"
say Vaway.wav "Away"
say Vcity.wav "City"
say Varmy.wav "Army"
say Vship.wav "Ship"
say Vfighter.wav "Fighter"
say Vfighterbomber.wav "Fighter bomber"
say Vcarrier.wav "Carrier"
say Vsub.wav "Sub"
say Vbomber.wav "Bomber"
say Vicbm.wav "I C B M"
say Vboomer.wav "Boomer"
say Vtest1.wav "Test one"
say Vrefueler.wav "Refueler"

# Bomb away: a bomb whistling down and a dull thud.
fx whistle 1.1 sine 2400-700 -- fade 0 0.8 0.1 pad 0 0.3
fx thud 1.1 brownnoise -- lowpass 250 fade 0.002 0.3 0.28 pad 0.8 0 trim 0 1.1
mixdown bombaway.wav whistle thud

say Vcommand.wav "Command"

# Digger 2: an army's tracks running down to a halt at the end of a long move.
fx clank2 1.1 pinknoise -- bandpass 1800 1000 tremolo 9 95 fade 0 1.1 0.7
fx rumble2 1.1 square 50-30 -- lowpass 300 vol 0.6 fade 0 1.1 0.7
mixdown digger2.wav clank2 rumble2

say Vproduction.wav "Production"

echo "made $(ls "$out" | wc -l) clips in $out"
