// Tones and melodies: pieces of one strictly ordered queue, mixed with the sound effects.
#pragma once

#include <source_location>
#include <string_view>

namespace platform {

// A triangle wave of `frequency` Hz (0 is a rest; else 37 to 32767) for `ticks` of 1/18.2 s
// (0 to 65535), cut to whole periods. Holds the game until the tone starts, that is until
// every piece queued before it has played. Anything out of range raises error 5 and plays
// nothing; 0 ticks plays nothing and does not wait.
void play_tone(double frequency, double ticks,
               std::source_location loc = std::source_location::current());

// 783.99 Hz for 0.2 s, queued without waiting for it, then a fixed 250 ms pause.
void play_alert_tone();

// Plays a melody string (notes A to G with + # -, lengths and dots; O, L, T, V; ML MN MS;
// MF MB). The settings go on from one string to the next. Under MF it holds the game until the
// melody has played. A command it cannot read raises error 5; the notes before it still play.
void play_music_macro(std::string_view macro,
                      std::source_location loc = std::source_location::current());

// T120 L4 O4 V50 MN MF again.
void reset_melody_settings();

}  // namespace platform
