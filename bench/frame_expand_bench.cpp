// Each frame the window shows: the visible page expanded through its palette, beside a plain
// lookup loop over the same pixels.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/frame_expand.h"
#include "platform/presentation.h"

namespace {

// A page of every colour, so that the lookup sees the whole palette.
platform::Frame busy_frame() {
  platform::Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = static_cast<uint8_t>(i * 7 + i / platform::kScreenWidth);
  for (int i = 0; i < 256; ++i) frame.palette[i] = static_cast<uint32_t>(i * 0x010203);
  return frame;
}

// Goal: well under 1 ms per frame.
void BM_ExpandFrame(benchmark::State& state) {
  const platform::Frame frame = busy_frame();
  std::vector<uint32_t> texture(platform::kScreenWidth * platform::kScreenHeight);
  for (auto _ : state) {
    platform::expand_frame(frame, texture.data(), platform::kScreenWidth);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpandFrame)->Unit(benchmark::kMicrosecond);

void BM_ExpandFrame_ReferenceLookupLoop(benchmark::State& state) {
  const platform::Frame frame = busy_frame();
  std::vector<uint32_t> texture(platform::kScreenWidth * platform::kScreenHeight);
  for (auto _ : state) {
    for (std::size_t i = 0; i < frame.pixels.size(); ++i)
      texture[i] = frame.palette[frame.pixels[i]];
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpandFrame_ReferenceLookupLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
