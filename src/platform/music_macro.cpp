// The melody notation: notes, octave, length, tempo, volume, articulation and mode.
#include "platform/music_macro.h"

#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// Turns melody text into notes, one command letter at a time, through a cursor that skips spaces
// before each look, so "1 6" reads as 16. Letters A to G append a note built from the caller's
// settings; the others change those settings, which carry over to later notes and to later calls
// given the same object. Bad text ends the reading at once, and the notes and settings gathered
// before it stay.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool at_end() {
    skip_blanks();
    return pos_ >= text_.size();
  }
  // Reads with no bounds check: call it only after at_end() has given false.
  char next_upper() {
    skip_blanks();
    const char c = text_[pos_++];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  bool take(char c) {
    skip_blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool digit_follows() {
    skip_blanks();
    return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9';
  }
  // A whole number within [low, high]; false when there is none or it lies outside.
  bool number(int low, int high, int& out) {
    if (!digit_follows()) return false;
    long value = 0;
    while (digit_follows()) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > high) value = static_cast<long>(high) + 1;  // too large however it goes on
    }
    // On failure `out` keeps its value, though the digits are already consumed.
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Semitones above C of the note letters A to G.
constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

double sounding_share(Articulation a) {
  switch (a) {
    case Articulation::Legato:
      return 1.0;
    case Articulation::Staccato:
      return 0.75;
    case Articulation::Normal:
      break;
  }
  return 0.875;
}

}  // namespace

bool read_music_macro(std::string_view macro, MelodySettings& st, std::vector<MelodyNote>& notes) {
  Reader in(macro);
  while (!in.at_end()) {
    const char c = in.next_upper();
    if (c >= 'A' && c <= 'G') {
      // An accidental may leave 0..11: B+ gives 12, which the formula below turns into the next
      // octave's C.
      int semitone = kSemitone[c - 'A'];
      if (in.take('+') || in.take('#'))
        ++semitone;
      else if (in.take('-'))
        --semitone;
      // A length after the letter holds for this note only; `st.length` is untouched.
      int length = st.length;
      if (in.digit_follows() && !in.number(1, 64, length)) return false;
      // Tempo counts quarter notes a minute: at 120, length 4 lasts 0.5 s and length 8 lasts 0.25
      // s.
      double seconds = 60.0 / st.tempo * 4.0 / length;
      // Each dot adds half of what the last one added: 0.5 s becomes 0.75 with one dot, 0.875 with
      // two.
      for (double added = seconds; in.take('.');) {
        added /= 2;
        seconds += added;
      }
      // Equal temperament around A in octave 2: 9 + 24 - 33 = 0, so 440 Hz; A in octave 3 gives
      // 880.
      const double frequency = 440.0 * std::pow(2.0, (semitone + 12 * st.octave - 33) / 12.0);
      notes.push_back({frequency, seconds, seconds * sounding_share(st.articulation), st.volume});
      continue;
    }
    switch (c) {
      case 'O':
        if (!in.number(0, 6, st.octave)) return false;
        break;
      case 'L':
        if (!in.number(1, 64, st.length)) return false;
        break;
      case 'T':
        if (!in.number(32, 255, st.tempo)) return false;
        break;
      case 'V':
        if (!in.number(0, 100, st.volume)) return false;
        break;
      case 'M': {
        // Guards next_upper() against a macro that ends in a bare M.
        if (in.at_end()) return false;
        switch (in.next_upper()) {
          case 'L':
            st.articulation = Articulation::Legato;
            break;
          case 'N':
            st.articulation = Articulation::Normal;
            break;
          case 'S':
            st.articulation = Articulation::Staccato;
            break;
          case 'F':
            st.foreground = true;
            break;
          case 'B':
            st.foreground = false;
            break;
          default:
            return false;
        }
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace platform
