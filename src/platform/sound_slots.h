// The 256 slots that loaded clips occupy, each playing on the mixer channel of its number.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSoundSlots = 256;

struct SoundSlot {
  // Put in and taken out by the game thread under the audio mutex; read by the mixer under it.
  std::vector<int16_t> frames;  // interleaved stereo at 22050 Hz
  bool loaded = false;
  // Game thread only: the name the game loaded it by.
  std::string name;
  // One more for every play_sound; the mixer restarts the clip when it sees a new count.
  std::atomic<uint32_t> starts{0};
  // The mixer's own (and the game thread's under the mutex while it frees the slot).
  uint32_t seen_starts = 0;
  std::size_t position = 0;  // in frames
  bool playing = false;
};

std::array<SoundSlot, kSoundSlots>& sound_slots();

}  // namespace platform
