// The sound output as the runtime sees it: opened on the first sound operation of the game.
#include "platform/audio_output.h"

#include <cstdio>

#include "platform/device.h"

namespace platform {

namespace {

AudioMode g_mode = AudioMode::Closed;
const Device* g_opened_on = nullptr;
// Said once for the whole run, however often the output is opened again.
bool g_told_no_device = false;

}  // namespace

AudioMode ensure_audio_output() {
  Device& dev = device();
  if (g_mode != AudioMode::Closed && g_opened_on == &dev) return g_mode;
  const AudioOutput out = dev.open_audio();
  g_opened_on = &dev;
  if (out == AudioOutput::NoDevice && !g_told_no_device) {
    g_told_no_device = true;
    std::fputs("No audio device was found: the game plays on without sound.\n", stderr);
  }
  g_mode = out == AudioOutput::Mixing ? AudioMode::Mixing : AudioMode::Timed;
  return g_mode;
}

AudioMode audio_mode() {
  return g_mode;
}

void forget_audio_output() {
  g_mode = AudioMode::Closed;
  g_opened_on = nullptr;
}

}  // namespace platform
