// The drawing runtime's hot paths, a sea fill, one zoom rebuild of the map and a page copy,
// each beside the plain memory loop that bounds it: a memset of the fill's pixels, the same
// page writes and reads, a memcpy of the page.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"

namespace {

using namespace platform;

constexpr int kFillRows = 375;  // 640 by 375 = 240,000 pixels above the border row
constexpr int kZoomBoxes = 676000;
constexpr int kZoomReadColumns = 640, kZoomReadRows = 353;

// A region of 640 by 375 = 240,000 pixels above a border row, painted again and again.
void BM_FillOf240000Pixels(benchmark::State& state) {
  HeadlessDevice device;
  draw_line(0, kFillRows, 639, kFillRows, 2);
  int colour = 1;
  for (auto _ : state) {
    fill_area(10, 10, colour, 2);
    colour = colour == 1 ? 8 : 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillOf240000Pixels)->Unit(benchmark::kMicrosecond);

void BM_FillOf240000Pixels_ReferenceMemset(benchmark::State& state) {
  HeadlessDevice device;
  uint8_t* pixels = screen_page(0).pixels.data();
  int colour = 1;
  for (auto _ : state) {
    std::memset(pixels, colour, 640 * kFillRows);
    colour = colour == 1 ? 8 : 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillOf240000Pixels_ReferenceMemset)->Unit(benchmark::kMicrosecond);

// One zoom rebuild: 676,000 one-pixel filled boxes through a world window, then 226,000
// pixel reads, as the map view does them.
void BM_ZoomRebuild(benchmark::State& state) {
  HeadlessDevice device;
  set_viewport(1, 1, 638, 350, true);
  set_world_coordinates(0, 0, 637, 349);
  for (auto _ : state) {
    int boxes = 0;
    for (float y = 0; boxes < kZoomBoxes; y = y < 349 ? y + 1 : 0)
      for (float x = 0; x < 638 && boxes < kZoomBoxes; ++x, ++boxes)
        draw_line(x, y, x, y, static_cast<float>(boxes & 15), LineKind::FilledBox);
    float sum = 0;
    for (float y = 0; y < kZoomReadRows; ++y)
      for (float x = 0; x < kZoomReadColumns; ++x) sum += static_cast<float>(read_pixel(x, y));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ZoomRebuild)->Unit(benchmark::kMillisecond);

// The same page pixels written and read by a plain loop, the window's arithmetic and the
// clipping left out.
void BM_ZoomRebuild_ReferencePlainLoop(benchmark::State& state) {
  HeadlessDevice device;
  uint8_t* pixels = screen_page(0).pixels.data();
  for (auto _ : state) {
    int boxes = 0;
    for (int y = 0; boxes < kZoomBoxes; y = y < 349 ? y + 1 : 0)
      for (int x = 0; x < 638 && boxes < kZoomBoxes; ++x, ++boxes)
        pixels[(y + 1) * 640 + x + 1] = static_cast<uint8_t>(boxes & 15);
    benchmark::ClobberMemory();
    float sum = 0;
    for (int y = 0; y < kZoomReadRows; ++y)
      for (int x = 0; x < kZoomReadColumns; ++x) sum += static_cast<float>(pixels[y * 640 + x]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ZoomRebuild_ReferencePlainLoop)->Unit(benchmark::kMillisecond);

void BM_CopyPage(benchmark::State& state) {
  HeadlessDevice device;
  copy_page(0, 1);
  for (auto _ : state) {
    copy_page(0, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPage)->Unit(benchmark::kMicrosecond);

void BM_CopyPage_ReferenceMemcpy(benchmark::State& state) {
  HeadlessDevice device;
  std::vector<uint8_t>& from = screen_page(0).pixels;
  std::vector<uint8_t>& to = screen_page(1).pixels;
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPage_ReferenceMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
