// Speed of a step's checks on a full unit table: the path check and the target list.
#include <benchmark/benchmark.h>

#include "combat/targets.h"
#include "display/pages.h"
#include "movement/aiming.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

#include "bench_board.h"

namespace {

using game::units;

// Ten empires with every slot of kinds 1 to 9 filled, spread over a sea with one land block,
// and thirty owned cities; empire 1's army 0 acts in the middle of the crowd.
void set_up_full_table() {
  game::reset_all_variables();
  game::screen_image = platform::create_image(640, 480, 256);
  bench_board::draw_sea_map({{200, 100, 440, 250}});
  game::define_unit_types();
  game::empire_count = 10;
  game::max_unit_number = 10;
  game::city_count = 30;
  for (int c = 1; c <= 30; ++c) {
    game::cities(c, game::city_field::owner) = static_cast<float>(c % 11);
    game::cities(c, game::city_field::x) = static_cast<float>(280 + 3 * c);
    game::cities(c, game::city_field::y) = static_cast<float>(150 + (c * 7) % 40);
  }
  for (int e = 1; e <= 10; ++e) {
    for (int k = 1; k <= 9; ++k) {
      for (int n = 0; n <= 10; ++n) {
        units(e, k, n, game::unit_field::x) = static_cast<float>(250 + 11 * n + e);
        units(e, k, n, game::unit_field::y) = static_cast<float>(130 + 9 * k + e);
      }
    }
  }
  game::acting_empire = 1;
  game::acting_kind = 1;
  game::acting_number = 0;
  game::acting_x = 300;
  game::acting_y = 170;
  game::blocking_color = 1;
}

// An army's longest step, 44 pixels of samples.
void BM_CheckPath(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_full_table();
  game::aim_x = game::acting_x + 44;
  game::aim_y = game::acting_y;
  for (auto _ : state) {
    game::check_path();
    benchmark::DoNotOptimize(game::path_clear);
  }
}
BENCHMARK(BM_CheckPath)->Unit(benchmark::kMicrosecond);

// The list for an army (two kinds and the cities) and for a bomber (nine kinds and the
// cities), each around a spot where the list fills up.
void BM_BuildTargetList(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_full_table();
  game::acting_kind = static_cast<float>(state.range(0));
  game::aim_x = 300;
  game::aim_y = 170;
  for (auto _ : state) {
    game::build_target_list();
    benchmark::DoNotOptimize(game::spot_gain);
  }
}
BENCHMARK(BM_BuildTargetList)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
