// Tones and melodies: pieces of one strictly ordered queue, mixed with the sound effects.
#include "platform/tones.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/music_macro.h"
#include "platform/timing.h"
#include "platform/tone_queue.h"

namespace platform {

namespace {

constexpr int32_t kFullAmplitude = 32767;

MelodySettings g_settings;

// Ends the tone just before the last sample at which its wave rises above zero, so that it
// holds whole periods and stops without a click.
uint32_t whole_periods(uint32_t frames, double frequency) {
  if (frequency <= 0) return frames;
  for (uint32_t i = frames > 0 ? frames - 1 : 0; i >= 1; --i)
    if (triangle_at(i, frequency) > 0 && triangle_at(i - 1, frequency) <= 0) return i;
  return frames;
}

TonePiece tone_piece(double frequency, long double seconds) {
  const auto frames = static_cast<uint32_t>(seconds * kSampleRate);
  const uint32_t cut = whole_periods(frames, frequency);
  return {frequency, cut, cut, kFullAmplitude};
}

std::string number_text(double value, const char* format = "%g") {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void play_tone(double frequency, double ticks, std::source_location loc) {
  const bool skip = pending_error_code() != 0;
  handle_pending_events();
  if (skip) return;
  const bool pitch_ok = frequency == 0 || (frequency >= 37 && frequency <= 32767);
  if (!pitch_ok || !(ticks >= 0 && ticks <= 65535)) {
    raise_error(5, loc);
    return;
  }
  if (ticks == 0) return;
  ensure_audio_output();
  double start = 0;
  const auto number = queue_tone_piece(
      tone_piece(frequency, static_cast<long double>(ticks) / kTicksPerSecond), start);
  if (!number) return;
  device().heard(start, "tone", number_text(frequency) + " Hz " + number_text(ticks) + " ticks");
  wait_tone_pieces_played(*number);
}

void play_alert_tone() {
  handle_pending_events();
  ensure_audio_output();
  double start = 0;
  if (queue_tone_piece(tone_piece(783.99, 0.2L), start))
    device().heard(start, "tone", "783.99 Hz 0.2 s");
  // Fixed, whatever the game's speed: the tone sounds during it.
  sleep_serving_frames(0.250);
}

void play_music_macro(std::string_view macro, std::source_location loc) {
  handle_pending_events();
  ensure_audio_output();
  std::vector<MelodyNote> notes;
  const bool read_whole = read_music_macro(macro, g_settings, notes);
  double at = 0;  // seconds into the melody, kept exact so that its length is not rounded away
  bool first = true;
  for (const MelodyNote& note : notes) {
    const auto from = static_cast<uint64_t>(at * kSampleRate);
    const auto sound_to = static_cast<uint64_t>((at + note.sounding) * kSampleRate);
    at += note.seconds;
    const auto to = static_cast<uint64_t>(at * kSampleRate);
    const TonePiece piece{note.frequency, static_cast<uint32_t>(sound_to - from),
                          static_cast<uint32_t>(to - from),
                          static_cast<int32_t>(std::lround(kFullAmplitude * note.volume / 100.0))};
    double start = 0;
    if (!queue_tone_piece(piece, start)) break;
    if (first) device().heard(start, "melody", std::string(macro));
    first = false;
    device().heard(start, "note",
                   number_text(note.frequency, "%.2f") + " Hz " + number_text(note.seconds) + " s");
  }
  if (first) device().heard(tone_queue_end(), "melody", std::string(macro));
  if (g_settings.foreground) wait_tone_pieces_played(tone_pieces_queued());
  if (!read_whole) raise_error(5, loc);
}

void reset_melody_settings() {
  g_settings = MelodySettings{};
}

}  // namespace platform
