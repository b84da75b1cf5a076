// The lock that keeps the mixer off a clip or a piece while the game thread swaps it.
#pragma once

#include <mutex>

namespace platform {

// Held by the mixer for one block of frames, and by the game thread only while it puts a clip
// into a slot or frees the slots; never while anything slow runs.
inline std::mutex g_audio_mutex;

}  // namespace platform
