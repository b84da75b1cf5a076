// Sound effects: WAV clips loaded whole into slots and started on their own channels.
#include "platform/sound.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio_lock.h"
#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/sound_slots.h"
#include "platform/tone_queue.h"
#include "platform/tones.h"

namespace platform {

namespace {

// A handle is the slot's index plus 2: slot 0 gives handle 2, slot 255 gives 257, and 0 stays free
// to mean that no clip was loaded.
constexpr int32_t kFirstHandle = 2;

}  // namespace

std::array<SoundSlot, kSoundSlots>& sound_slots() {
  static std::array<SoundSlot, kSoundSlots> slots;
  return slots;
}

int32_t load_sound(std::string_view file, std::string_view requirements) {
  // Read before the events are handled, so only an error already pending on entry skips the load.
  const bool skip = pending_error_code() != 0;
  handle_pending_events();
  if (skip) return 0;
  device().sound_requested(std::string(file), std::string(requirements));
  ensure_audio_output();
  auto& slots = sound_slots();
  int free_slot = 0;
  while (free_slot < kSoundSlots && slots[free_slot].loaded) ++free_slot;
  if (free_slot == kSoundSlots) return 0;
  const std::string path = resolve_game_file(file);
  if (path.empty()) return 0;
  std::vector<int16_t> frames;
  // Fewer than two samples do not make up one stereo frame.
  if (!device().decode_sound(path, frames) || frames.size() < 2) return 0;
  SoundSlot& slot = slots[free_slot];
  {
    // The file is decoded before the lock is taken, so the mixer waits only for a move and a few
    // stores.
    std::lock_guard lock(g_audio_mutex);
    slot.frames = std::move(frames);
    // Freeing a slot does not reset its `starts`. A slot played three times before still counts 3,
    // and without this line the mixer would take that for a new start and sound the clip unasked.
    slot.seen_starts = slot.starts.load(std::memory_order_relaxed);
    slot.position = 0;
    slot.playing = false;
    slot.loaded = true;
  }
  slot.name = std::string(file);
  return kFirstHandle + free_slot;
}

void play_sound(int32_t handle, std::source_location loc) {
  const bool skip = pending_error_code() != 0;
  handle_pending_events();
  if (skip || handle == 0) return;
  // Widened first, since the lowest 32-bit handles minus 2 would overflow; they come out negative
  // here and raise error 5.
  const int64_t index = static_cast<int64_t>(handle) - kFirstHandle;
  auto& slots = sound_slots();
  if (index < 0 || index >= kSoundSlots || !slots[index].loaded) {
    raise_error(5, loc);
    return;
  }
  SoundSlot& slot = slots[index];
  device().heard(device().now(), "sound", slot.name);
  // No lock is needed to start a clip: the count alone tells the mixer.
  slot.starts.fetch_add(1, std::memory_order_release);
}

void free_all_sounds() {
  drop_tone_pieces();
  std::vector<std::vector<int16_t>> freed;
  // Room for every slot is reserved here, so that push_back allocates nothing while the lock is
  // held.
  freed.reserve(kSoundSlots);
  {
    std::lock_guard lock(g_audio_mutex);
    for (auto& slot : sound_slots()) {
      if (!slot.loaded) continue;
      freed.push_back(std::move(slot.frames));
      slot.frames = {};
      slot.loaded = false;
      slot.playing = false;
      slot.position = 0;
    }
  }
  for (auto& slot : sound_slots()) slot.name.clear();
  // The clips' memory goes back after the lock, so the mixer never waits on it.
}

void reset_sound() {
  free_all_sounds();
  reset_melody_settings();
  forget_audio_output();
}

}  // namespace platform
