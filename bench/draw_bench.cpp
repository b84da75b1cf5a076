// The drawing runtime's hot paths: a sea fill, one zoom rebuild of the map, a page copy.
#include <benchmark/benchmark.h>

#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"

namespace {

using namespace platform;

// A region of 640 by 375 = 240,000 pixels below a border row, painted again and again.
void BM_FillOf240000Pixels(benchmark::State& state) {
  HeadlessDevice device;
  draw_line(0, 375, 639, 375, 2);
  int colour = 1;
  for (auto _ : state) {
    fill_area(10, 10, colour, 2);
    colour = colour == 1 ? 8 : 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillOf240000Pixels)->Unit(benchmark::kMillisecond);

// One zoom rebuild: 676,000 one-pixel filled boxes through a world window, then 226,000
// pixel reads, as the map view does them.
void BM_ZoomRebuild(benchmark::State& state) {
  HeadlessDevice device;
  set_viewport(1, 1, 638, 350, true);
  set_world_coordinates(0, 0, 637, 349);
  for (auto _ : state) {
    int boxes = 0;
    for (float y = 0; boxes < 676000; y = y < 349 ? y + 1 : 0)
      for (float x = 0; x < 638 && boxes < 676000; ++x, ++boxes)
        draw_line(x, y, x, y, static_cast<float>(boxes & 15), LineKind::FilledBox);
    float sum = 0;
    for (float y = 0; y < 353; ++y)
      for (float x = 0; x < 640; ++x) sum += static_cast<float>(read_pixel(x, y));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ZoomRebuild)->Unit(benchmark::kMillisecond);

void BM_CopyPage(benchmark::State& state) {
  HeadlessDevice device;
  copy_page(0, 1);
  for (auto _ : state) {
    copy_page(0, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPage)->Unit(benchmark::kMicrosecond);

}  // namespace
