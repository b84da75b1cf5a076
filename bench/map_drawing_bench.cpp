// Speed of the map drawing: a full redraw beside its two page copies, a zoom rebuild beside a
// plain loop of the same page writes and reads, and a ground probe.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/ground_probes.h"
#include "display/map_redraw.h"
#include "display/pages.h"
#include "display/symbols.h"
#include "display/zoom.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace {

using game::units;

// A map of sea with land blocks and coast strokes, 30 owned cities and 6 empires of 11 units,
// each unit a short track away from the start of its move.
void set_up_game() {
  game::reset_all_variables();
  game::screen_image = platform::create_image(640, 480, 256);
  game::work_on_page3();
  platform::draw_line(0, 0, 639, 351, 2, platform::LineKind::Box);
  platform::set_viewport(1, 1, 638, 350, true);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  for (int i = 0; i < 12; ++i) {
    const float x = 20 + 52.0f * i, y = 30 + 23.0f * (i % 5);
    platform::draw_line(x, y, x + 40, y + 150, 8, platform::LineKind::FilledBox);
    platform::draw_line(x, y, x + 40, y, 2);
  }
  game::work_on_page0();
  platform::copy_page(3, 0);
  platform::copy_page(3, 2);
  for (int x = 0; x < 640; ++x) {
    for (int y = 0; y < 352; ++y)
      game::terrain(x, y) = static_cast<float>(platform::read_pixel(x, y));
  }
  game::define_symbols();
  game::empire_count = 6;
  game::max_unit_number = 10;
  game::city_count = 30;
  const float colours[] = {2, 4, 6, 3, 9, 13, 15};
  for (int e = 0; e <= 6; ++e) game::empire_color(e) = colours[e];
  for (int c = 1; c <= 30; ++c) {
    game::cities(c, game::city_field::owner) = static_cast<float>(c % 7);
    game::cities(c, game::city_field::x) = static_cast<float>(30 + 19 * c);
    game::cities(c, game::city_field::y) = static_cast<float>(40 + (c * 37) % 280);
  }
  const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
  for (int e = 1; e <= 6; ++e) {
    for (int n = 0; n <= 10; ++n) {
      const int k = kinds[n];
      const float x = static_cast<float>(40 + 50 * n + 7 * e), y = static_cast<float>(30 + 50 * e);
      units(e, k, n, game::unit_field::x) = x;
      units(e, k, n, game::unit_field::y) = y;
      units(e, k, n, game::unit_field::start_x) = x - 15;
      units(e, k, n, game::unit_field::start_y) = y - 10;
      units(e, k, n, game::unit_field::load) = k == 7 ? 4 : 0;
      units(e, k, n, game::unit_field::heading) = k == 3 ? 45 : 0;
    }
  }
  game::msr_on = 1;
}

void BM_FullMapRedraw(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  for (auto _ : state) {
    game::redraw_map_display();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullMapRedraw)->Unit(benchmark::kMillisecond);

// The two page copies every redraw starts with: the view's background, then the finished map.
void BM_FullMapRedraw_ReferenceTwoPageCopies(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  std::vector<uint8_t>& background = platform::screen_page(3).pixels;
  std::vector<uint8_t>& work = platform::screen_page(1).pixels;
  std::vector<uint8_t>& shown = platform::screen_page(0).pixels;
  for (auto _ : state) {
    std::memcpy(work.data(), background.data(), work.size());
    benchmark::ClobberMemory();
    std::memcpy(shown.data(), work.data(), shown.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullMapRedraw_ReferenceTwoPageCopies)->Unit(benchmark::kMillisecond);

// The acting unit in the middle of the map, the view zoomed to `level` around it.
void zoom_on_the_middle(float level) {
  game::acting_x = 320;
  game::acting_y = 176;
  game::zoom_level = level;
}

// A rebuild of page 3 at the closest zoom (the argument is the level) and at level 2.
void BM_ZoomRebuild(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  zoom_on_the_middle(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    game::applied_zoom = 0;
    game::apply_zoom();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ZoomRebuild)
    ->Arg(static_cast<int>(game::kMaxZoomLevel))
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// What a rebuild must touch at the least: every pixel of the view written once from the terrain
// and read back once for the clean-up pass, by a plain loop.
void BM_ZoomRebuild_ReferencePlainLoop(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  std::vector<uint8_t>& page = platform::screen_page(3).pixels;
  const float* ground = game::terrain.data();
  constexpr std::size_t kRows = decltype(game::terrain)::kExtent[1];
  for (auto _ : state) {
    for (int y = 1; y <= 350; ++y)
      for (int x = 1; x <= 638; ++x)
        page[y * 640 + x] = static_cast<uint8_t>(ground[x * kRows + y]);
    benchmark::ClobberMemory();
    int others = 0;
    for (int x = 0; x <= 640; ++x)
      for (int y = 0; y <= 352; ++y) {
        const uint8_t colour = page[std::min(y, 351) * 640 + std::min(x, 639)];
        others += colour != 8 && colour != 1;
      }
    benchmark::DoNotOptimize(others);
  }
}
BENCHMARK(BM_ZoomRebuild_ReferencePlainLoop)->Unit(benchmark::kMillisecond);

// Probes the aim point along row `y`, from `left` to `right` and round again.
void probe_along(benchmark::State& state, float left, float right, float y) {
  float x = left;
  for (auto _ : state) {
    game::aim_x = x;
    game::aim_y = y;
    game::read_ground_color_at_aim();
    benchmark::DoNotOptimize(game::aim_color);
    x = x < right ? x + 1 : left;
  }
}

void BM_GroundProbeAtTheAimPoint(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  probe_along(state, 3, 630, 120.5f);
}
BENCHMARK(BM_GroundProbeAtTheAimPoint);

// The same probe with the closest zoom's world window in force, as the computer player finds
// it while a human watches zoomed in.
void BM_GroundProbeUnderTheClosestZoom(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  zoom_on_the_middle(game::kMaxZoomLevel);
  game::apply_zoom();
  probe_along(state, 280, 360, 170.5f);
}
BENCHMARK(BM_GroundProbeUnderTheClosestZoom);

}  // namespace
