// The window device's audio: the mix reaches SDL2_mixer, and without an audio device the game
// keeps its timing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sound.h"
#include "platform/tones.h"
#include "support/wav_writer.h"

namespace {

namespace fs = std::filesystem;

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Plays a clip and a foreground melody on the window device; gives how long the melody held.
double play_on_sdl_device(platform::AudioMode& mode) {
  const fs::path root = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(getpid()));
  fs::create_directories(root / "sound");
  testing_support::write_wav(root / "sound" / "clip.wav", std::vector<int16_t>(4000, 500));
  platform::set_extra_search_root(root.string());
  platform::reset_runtime();
  platform::SdlDevice device;
  platform::set_device(&device);
  const int32_t clip = platform::load_sound("Sound\\CLIP.wav", "sync,vol");
  mode = platform::audio_mode();
  platform::play_sound(clip);
  const auto start = std::chrono::steady_clock::now();
  platform::play_music_macro("T120 L8 o2 c d");  // 0.5 s
  const double held = seconds_since(start);
  EXPECT_GE(clip, 2);
  platform::set_device(nullptr);
  platform::reset_runtime();
  platform::set_extra_search_root("");
  fs::remove_all(root);
  return held;
}

TEST(SdlAudio, TheMixReachesTheAudioOutputAndMelodiesHoldTheGameWhileTheyPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::AudioMode mode{};
  const double held = play_on_sdl_device(mode);
  EXPECT_EQ(mode, platform::AudioMode::Mixing);
  // The mix runs up to a buffer (1024 frames, 46 ms) ahead of what is heard.
  EXPECT_GE(held, 0.5 - 0.1);
  // The mixer moved the queue on; a stalled output would hold 1.5 s. A loaded machine may keep
  // the audio thread waiting for a while.
  EXPECT_LT(held, 1.45);
}

TEST(SdlAudio, WithoutAnAudioDeviceTheGamePlaysOnSilentlyWithTheSameTiming) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStderr();
  platform::AudioMode mode{};
  const double held = play_on_sdl_device(mode);
  play_on_sdl_device(mode);  // a second opening says nothing more
  const std::string said = testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(mode, platform::AudioMode::Timed);
  EXPECT_GE(held, 0.499);
  EXPECT_LT(held, 1.45);
  EXPECT_EQ(said, "No audio device was found: the game plays on without sound.\n");
}

}  // namespace
