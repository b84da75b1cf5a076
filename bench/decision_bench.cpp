// Speed of one computer decision (the plan of a unit's move: target choice, approach, spot
// rating and, for a threatened unit, the position search) on the headless device, whose virtual
// clock makes every pause free.
//   Typical: six empires of five cities and a dozen units each on the world map.
//   Worst: ten empires with every unit slot of every moving kind full around the acting ship, so
//   every trial spot of its search is threatened and has targets.
#include <benchmark/benchmark.h>

#include "computer_player/computer_player.h"
#include "display/pages.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/init_tables.h"
#include "setup/map_choice.h"
#include "state/game_state.h"

#include "bench_board.h"

namespace {

using namespace game;

// The world map on the map pages and in `terrain`, as the map choice leaves a new game.
void set_up_world(platform::HeadlessDevice& device) {
  reset_all_variables();
  init_tables();
  screen_image = platform::create_image(640, 480, 256);
  work_on_page0();
  device.line_at(device.now(), "");
  choose_map();
  platform::copy_page(3, 1);
}

void name_empires(int count) {
  empire_count = static_cast<float>(count);
  for (int e = 1; e <= count; ++e) {
    empire_name(e) = "AI" + std::to_string(e) + ". ";
    empire_color(e) = static_cast<float>(8 + e);
  }
}

// Six empires, each with five cities of the stored thirty and a dozen armies, ships and subs on
// the ground each kind stands on.
void typical_board(platform::HeadlessDevice& device) {
  set_up_world(device);
  name_empires(6);
  platform::set_random_state(12345);
  for (int c = 1; c <= 30; ++c) cities(c, city_field::owner) = static_cast<float>((c - 1) / 5 + 1);
  for (int e = 1; e <= 6; ++e) {
    int placed = 0;
    for (int tries = 0; placed < 12 && tries < 100000; ++tries) {
      const float x = 2 + platform::generate_random() * 634;
      const float y = 2 + platform::generate_random() * 346;
      const int k = placed % 3 == 0 ? kind::army : placed % 3 == 1 ? kind::ship : kind::sub;
      const bool land = terrain(static_cast<int>(x), static_cast<int>(y)) == 8;
      if (land != (k == kind::army)) continue;
      units(e, k, placed / 3, unit_field::x) = x;
      units(e, k, placed / 3, unit_field::y) = y;
      ++placed;
    }
  }
  acting_empire = 1;
  acting_kind = kind::army;
  acting_number = 0;
}

// Ten empires, every slot of every moving kind full, all within a step of the acting ship.
void worst_board(platform::HeadlessDevice& device) {
  set_up_world(device);
  name_empires(10);
  platform::set_random_state(777);
  for (int e = 1; e <= 10; ++e)
    for (int k = kind::army; k <= kind::boomer; ++k)
      for (int n = 0; n <= 10; ++n) {
        units(e, k, n, unit_field::x) = 60 + platform::generate_random() * 30;
        units(e, k, n, unit_field::y) = 290 + platform::generate_random() * 30;
      }
  acting_empire = 1;
  acting_kind = kind::ship;
  acting_number = 0;
  units(1, kind::ship, 0, unit_field::x) = 75;
  units(1, kind::ship, 0, unit_field::y) = 305;
}

void BM_ComputerDecision(benchmark::State& state) {
  platform::HeadlessDevice device;
  if (state.range(0) == 0) {
    typical_board(device);
  } else {
    worst_board(device);
  }
  blocking_color = is_sea_kind(acting_kind) ? 8 : 1;
  const bench_board::TurnTables start;
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    platform::set_random_state(4242);
    ai_request = 0;
    state.ResumeTiming();
    run_computer_player();
    benchmark::DoNotOptimize(aim_x);
  }
  state.counters["searched"] = searched;
}
BENCHMARK(BM_ComputerDecision)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
