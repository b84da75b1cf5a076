// The audio callback's work: one buffer of 1024 frames with many clips and a melody sounding,
// beside a plain sum of as many clips into one buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio_lock.h"
#include "platform/device.h"
#include "platform/mixer.h"
#include "platform/runtime.h"
#include "platform/sound_slots.h"
#include "platform/tones.h"

namespace {

// Wants the mix, like the window device, but keeps no clock of its own.
class BenchDevice final : public platform::Device {
 public:
  double now() override { return 0; }
  double time_of_day() override { return 0; }
  void sleep(double) override {}
  bool message_box(const std::string&, const std::string&, platform::MessageBoxKind) override {
    return true;
  }
  platform::AudioOutput open_audio() override { return platform::AudioOutput::Mixing; }
};

void BM_MixOneBuffer(benchmark::State& state) {
  BenchDevice device;
  platform::reset_runtime();
  platform::set_device(&device);
  const int clips = static_cast<int>(state.range(0));
  auto& slots = platform::sound_slots();
  {
    std::lock_guard lock(platform::g_audio_mutex);
    for (int i = 0; i < clips; ++i) {
      slots[i].frames.assign(2 * 22050 * 60, static_cast<int16_t>(i));  // a minute each
      slots[i].loaded = true;
    }
  }
  for (int i = 0; i < clips; ++i) slots[i].starts.fetch_add(1);
  platform::play_music_macro("MB T32 L1 o2 c c c c");
  std::vector<int16_t> buffer(2 * 1024);
  for (auto _ : state) {
    platform::mix_audio(buffer.data(), 1024);
    benchmark::DoNotOptimize(buffer.data());
  }
  platform::set_device(nullptr);
  platform::reset_runtime();
}
BENCHMARK(BM_MixOneBuffer)->Arg(0)->Arg(8)->Arg(55);

// The clips' samples added up and clamped, without channels, positions, the lock or the tones.
void BM_MixOneBuffer_ReferencePlainSum(benchmark::State& state) {
  const int clips = static_cast<int>(state.range(0));
  std::vector<std::vector<int16_t>> sources(clips, std::vector<int16_t>(2 * 1024));
  for (int i = 0; i < clips; ++i) sources[i].assign(2 * 1024, static_cast<int16_t>(i));
  std::vector<int32_t> mix(2 * 1024);
  std::vector<int16_t> buffer(2 * 1024);
  for (auto _ : state) {
    std::fill(mix.begin(), mix.end(), 0);
    for (const auto& source : sources)
      for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += source[i];
    for (std::size_t i = 0; i < mix.size(); ++i)
      buffer[i] = static_cast<int16_t>(std::clamp<int32_t>(mix[i], -32768, 32767));
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MixOneBuffer_ReferencePlainSum)->Arg(0)->Arg(8)->Arg(55);

}  // namespace
