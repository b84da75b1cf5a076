// Reading a WAV file whole into the mixer's format; serves both devices.
#include "platform/sdl/wav_decoder.h"

#include <SDL.h>

#include <cstring>

namespace platform {

bool decode_wav_file(const std::string& path, std::vector<int16_t>& frames) {
  frames.clear();
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) return false;
  // A file with an empty data chunk loads without a buffer: there is nothing to convert.
  if (data == nullptr || length == 0) {
    SDL_FreeWAV(data);
    return false;
  }
  // A one-shot conversion: it keeps every frame, where a stream's flush drops its last ones.
  SDL_AudioCVT cvt{};
  const int needed =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, 22050);
  bool ok = needed >= 0;
  std::vector<Uint8> work;
  if (ok) {
    cvt.len = static_cast<int>(length);
    work.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    if (needed > 0) ok = SDL_ConvertAudio(&cvt) == 0;
  }
  SDL_FreeWAV(data);
  if (!ok) return false;
  const std::size_t bytes = needed > 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
  // Less than one whole frame converted is no sound either.
  if (bytes < 4) return false;
  frames.resize(bytes / 4 * 2);
  std::memcpy(frames.data(), work.data(), frames.size() * sizeof(int16_t));
  return true;
}

}  // namespace platform
