// The game's sounds: the bank of clips loaded at start, and the cues that play clips, tones and
// melodies at fixed points of play.
#pragma once

namespace game {

// Loads the fifty-five sound files into their handles; a file that cannot be read leaves its
// handle 0, silently.
void load_sounds();

// --- Clip cues: each starts one clip and returns at once, while the clip sounds on.
void say_marine();
void say_airborne();
void play_glue();
void play_bomb_away();
void play_shields();
void say_fuel();
void say_one();
void say_two();
void play_crash();
void say_refueler();
void play_shields_2();
void play_shields_3();
void say_counting_down();
void say_go_for_launch();
void play_fireball();
void say_intercepting();
void say_embark_order();
void say_away();
void say_select_city();
void say_production();
void say_on_guard();
void say_reserve();
void say_activated();

// --- Tone and melody cues. A tone holds the game until it has begun, a melody until it has
// played. The melodies' octave and default length carry over from one cue to the next.
void play_low_c_note();      // "o2L8c"
void play_tone_500hz();      // 500 Hz, 1 tick
void play_high_c_a_notes();  // "o5l64ca"
void play_tone_6000hz();     // 6000 Hz, 1 tick
void say_on_board();         // 6000 Hz for 5 ticks, a quarter delay unit, the on-board voice
void play_rising_scale();    // "L64O3cdefgabO4cdefgab"
void play_kind_tone();       // acting_kind x 10 + 50 Hz, 1 tick
void play_title_jingle();    // 2000 Hz for 10 ticks, half a delay unit, the title clip
void play_no_sound();        // nothing at all
void play_tone_200hz();      // 200 Hz, 1 tick: the pointer shown
void play_tone_100hz();      // 100 Hz, 1 tick: the pointer hidden
void play_notes_c_d();       // "L64cd", at the octave in force
void play_note_b();          // "b", at the octave and length in force
void play_note_a();          // "L64a", at the octave in force
void play_theme_tune();      // "l16o2fgl4do1b": every empire's turn starts with it

// --- Clips chosen by a number the game has left.
// The movement sound of acting_kind; the two differ only for an army, which has a clip of its
// own at the end of a speed-mode move (the second).
void play_move_sound();
void play_move_sound_2();
// Speaks the kind a city has just been ordered to build: announce_kind is that kind plus 1.
void say_unit_class();

}  // namespace game
