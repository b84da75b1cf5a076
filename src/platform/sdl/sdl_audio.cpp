// The SDL2 device's audio: SDL2_mixer carries the runtime's mix to the speakers.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/mixer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/wav_decoder.h"
#include "platform/tone_queue.h"

namespace platform {

namespace {

constexpr int kBufferFrames = 1024;

std::atomic<bool> g_audio_open{false};

// The whole mix is ours: clips on the runtime's 256 channels and the tone queue.
void SDLCALL feed_mixer(void*, Uint8* stream, int bytes) {
  mix_audio(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

AudioOutput SdlDevice::open_audio() {
  if (g_audio_open.load()) return AudioOutput::Mixing;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return AudioOutput::NoDevice;
  // No changes allowed: SDL converts, so the mix keeps its own rate whatever the hardware's.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return AudioOutput::NoDevice;
  }
  Mix_HookMusic(feed_mixer, nullptr);
  g_audio_open.store(true);
  return AudioOutput::Mixing;
}

void SdlDevice::close_audio() {
  if (!g_audio_open.exchange(false)) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlDevice::decode_sound(const std::string& path, std::vector<int16_t>& frames) {
  return decode_wav_file(path, frames);
}

}  // namespace platform
