// Reading a WAV file whole into the mixer's format; serves both devices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Interleaved stereo frames, signed 16-bit at 22050 Hz, whatever the file's own format;
// false when the file cannot be opened, holds no sound that can be decoded, or would come out
// longer than a minute.
bool decode_wav_file(const std::string& path, std::vector<int16_t>& frames);

}  // namespace platform
