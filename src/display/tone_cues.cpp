// The tone and melody cues: beeps, ticks and short tunes, each waited for as it is queued.
#include "display/sounds.h"
#include "platform/sound.h"
#include "platform/tones.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

void play_low_c_note() {
  platform::play_music_macro("o2L8c");
}

void play_tone_500hz() {
  platform::play_tone(500, 1);
}

void play_high_c_a_notes() {
  platform::play_music_macro("o5l64ca");
}

void play_tone_6000hz() {
  platform::play_tone(6000, 1);
}

// The voice starts when the pause ends, so at most speeds it is heard over the tone's end.
void say_on_board() {
  platform::play_tone(6000, 5);
  wait_delay_units(0.25);
  platform::play_sound(voice_onboard);
}

void play_rising_scale() {
  platform::play_music_macro("L64O3cdefgabO4cdefgab");
}

// The order loop's tick, pitched by the kind that awaits orders; an odd kind keeps its fraction.
void play_kind_tone() {
  const double frequency = static_cast<platform::Real>(acting_kind) * 10 + 50;
  platform::play_tone(frequency, 1);
}

void play_title_jingle() {
  platform::play_tone(2000, 10);
  wait_delay_units(0.5);
  platform::play_sound(sound_title2);
}

// Steering at its limit is silent.
void play_no_sound() {}

void play_tone_200hz() {
  platform::play_tone(200, 1);
}

void play_tone_100hz() {
  platform::play_tone(100, 1);
}

void play_notes_c_d() {
  platform::play_music_macro("L64cd");
}

void play_note_b() {
  platform::play_music_macro("b");
}

void play_note_a() {
  platform::play_music_macro("L64a");
}

void play_theme_tune() {
  platform::play_music_macro("l16o2fgl4do1b");
}

}  // namespace game
