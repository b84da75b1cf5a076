// The melody notation: notes, octave, length, tempo, volume, articulation and mode.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

enum class Articulation { Legato, Normal, Staccato };

// The notation's settings, kept from one melody string to the next.
struct MelodySettings {
  int tempo = 120;  // quarter notes a minute
  int length = 4;   // default note length: 4 is a quarter note
  int octave = 4;
  int volume = 50;  // percent of a tone's full amplitude
  Articulation articulation = Articulation::Normal;
  bool foreground = true;  // the game waits until the melody has played
};

struct MelodyNote {
  double frequency;  // Hz
  double seconds;    // the whole note
  double sounding;   // seconds of it that sound; the rest is silent
  int volume;
};

// Reads `macro` from the start, changing `settings` as it goes and adding its notes to
// `notes`. Letters in either case, blanks skipped. False at the first command it cannot read
// or value out of range; what came before stays read.
bool read_music_macro(std::string_view macro, MelodySettings& settings,
                      std::vector<MelodyNote>& notes);

}  // namespace platform
