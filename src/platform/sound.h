// Sound effects: WAV clips loaded whole into slots and started on their own channels.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace platform {

// Loads the clip the game names ("Sound\shields.wav", found whatever the letter case on disk)
// and gives its handle, 2 or more; 0, silently, when the file cannot be read or decoded or all
// 256 slots are taken. The first sound operation opens the audio output. Every clip is decoded
// whole at load and plays at full volume, as the game's requirements "sync,vol" ask.
int32_t load_sound(std::string_view file, std::string_view requirements);

// Starts the clip from its beginning on its own channel (a clip still sounding is cut off and
// starts again) and returns at once. Handle 0 does nothing; any other value that is not a
// loaded clip raises error 5.
void play_sound(int32_t handle, std::source_location loc = std::source_location::current());

// Drops the tone and melody pieces not yet started, then stops and frees every clip. With
// nothing loaded it does nothing and does not open the audio output.
void free_all_sounds();

// The sound part of a runtime reset: every clip and piece gone, the melody settings and the
// audio output back to their start.
void reset_sound();

}  // namespace platform
