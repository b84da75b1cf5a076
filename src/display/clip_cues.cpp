// The clip cues: a spoken word or an effect at a fixed point of play, started without waiting.
#include "display/sounds.h"
#include "platform/sound.h"
#include "state/media.h"

namespace game {

void say_marine() {
  platform::play_sound(voice_marine);
}

void say_airborne() {
  platform::play_sound(voice_airborn);
}

void play_glue() {
  platform::play_sound(sound_glue);
}

void play_bomb_away() {
  platform::play_sound(sound_bombaway);
}

// Interception, and an attack on an aircraft that needs no bomb.
void play_shields() {
  platform::play_sound(sound_shields);
}

void say_fuel() {
  platform::play_sound(voice_fuel);
}

void say_one() {
  platform::play_sound(voice_one);
}

void say_two() {
  platform::play_sound(voice_two);
}

void play_crash() {
  platform::play_sound(sound_crash);
}

void say_refueler() {
  platform::play_sound(voice_refueler);
}

// An ICBM's target chosen.
void play_shields_2() {
  platform::play_sound(sound_shields);
}

// A boomer's missile fired.
void play_shields_3() {
  platform::play_sound(sound_shields);
}

void say_counting_down() {
  platform::play_sound(voice_countingdown);
}

void say_go_for_launch() {
  platform::play_sound(voice_goforlaunch);
}

// An attack, return fire and a kill: a clip still sounding starts again from its beginning.
void play_fireball() {
  platform::play_sound(sound_fireball);
}

void say_intercepting() {
  platform::play_sound(voice_intercepting);
}

void say_embark_order() {
  platform::play_sound(voice_embarkorder);
}

void say_away() {
  platform::play_sound(voice_away);
}

void say_select_city() {
  platform::play_sound(voice_selectcity);
}

void say_production() {
  platform::play_sound(voice_production);
}

void say_on_guard() {
  platform::play_sound(voice_onguard);
}

void say_reserve() {
  platform::play_sound(voice_reserve);
}

void say_activated() {
  platform::play_sound(voice_activated);
}

}  // namespace game
