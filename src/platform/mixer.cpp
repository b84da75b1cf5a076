// What the audio callback runs: the clips on their channels and the tone queue, mixed.
#include "platform/mixer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/audio_lock.h"
#include "platform/sound_slots.h"
#include "platform/tone_queue.h"

namespace platform {

namespace {

// Sums the loaded clips that are playing and the tone queue in 32 bits, one block at a time, and
// cuts to 16 bits only when everything is in. Playback state lives in the sound slots: a changed
// start count, noticed here, rewinds a clip.
constexpr int kBlock = 256;

void mix_clip(SoundSlot& slot, int32_t* mix, int frames) {
  if (!slot.loaded) return;
  // Compared, not counted: several starts between two blocks give one restart.
  const uint32_t starts = slot.starts.load(std::memory_order_acquire);
  if (starts != slot.seen_starts) {
    // Started again while still sounding: cut off and from the beginning.
    slot.seen_starts = starts;
    slot.position = 0;
    slot.playing = true;
  }
  if (!slot.playing) return;
  const std::size_t total = slot.frames.size() / 2;
  // With 1000 frames in the clip and 900 played, a block of 256 adds the last 100 and the clip
  // stops.
  const std::size_t n = std::min<std::size_t>(total - slot.position, frames);
  const int16_t* from = slot.frames.data() + 2 * slot.position;
  for (std::size_t i = 0; i < 2 * n; ++i) mix[i] += from[i];
  slot.position += n;
  if (slot.position >= total) slot.playing = false;
}

}  // namespace

void mix_audio(int16_t* frames, int count) {
  std::unique_lock lock(g_audio_mutex, std::try_to_lock);
  // Clip positions stay put here, so a clip is delayed by the silent frames, not shortened.
  if (!lock.owns_lock()) {
    std::memset(frames, 0, sizeof(int16_t) * 2 * static_cast<std::size_t>(count));
    return;
  }
  int32_t mix[2 * kBlock];
  auto& slots = sound_slots();
  while (count > 0) {
    const int n = std::min(count, kBlock);
    std::fill(mix, mix + 2 * n, 0);
    render_tone_pieces(mix, n);
    for (auto& slot : slots) mix_clip(slot, mix, n);
    for (int i = 0; i < 2 * n; ++i)
      frames[i] = static_cast<int16_t>(std::clamp<int32_t>(mix[i], -32768, 32767));
    frames += 2 * n;
    count -= n;
  }
}

}  // namespace platform
