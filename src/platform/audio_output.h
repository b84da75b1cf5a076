// The sound output as the runtime sees it: opened on the first sound operation of the game.
#pragma once

namespace platform {

// Mixing: the device pulls frames from mix_audio and so moves the tone queue on.
// Timed: no frames are wanted (the test device, or a machine without an audio device); the
// tone queue moves on by the clock alone, so every wait takes the time its sound would.
enum class AudioMode { Closed, Mixing, Timed };

// Opens the output through the current device the first time; afterwards gives its mode.
AudioMode ensure_audio_output();
AudioMode audio_mode();

// Forgets the output (a new device or a test); the device itself closes what it opened.
void forget_audio_output();

}  // namespace platform
