// What the audio callback runs: the clips on their channels and the tone queue, mixed.
#pragma once

#include <cstdint>

namespace platform {

// Fills `count` interleaved stereo frames (22050 Hz, signed 16-bit). Allocates nothing and
// never waits: should the game thread be swapping a clip at that moment, the frames are silent.
void mix_audio(int16_t* frames, int count);

}  // namespace platform
