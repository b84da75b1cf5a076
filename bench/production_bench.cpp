// Speed of the production turn: ten empires of three cities each, every empire finishing an
// army and a ship, measured for the city work alone and for the whole turn with its panel and
// map redraw.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/pages.h"
#include "display/panels.h"
#include "logistics/production.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

#include "bench_board.h"

namespace {

using game::city_field::order_kind;
using game::city_field::progress;

// Sea with ten land blocks; each empire holds three cities on the west edge of its block, one
// finishing an army, one a ship, one without an order.
void set_up_game() {
  game::reset_all_variables();
  game::screen_image = platform::create_image(640, 480, 256);
  game::init_tables();
  game::work_on_page3();
  platform::draw_line(0, 0, 639, 351, 2, platform::LineKind::Box);
  platform::set_viewport(1, 1, 638, 350, true);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  for (int i = 0; i < 10; ++i) {
    const float x = 20 + 60.0f * i;
    platform::draw_line(x, 40, x + 40, 300, 8, platform::LineKind::FilledBox);
  }
  game::work_on_page0();
  platform::copy_page(3, 0);
  platform::copy_page(3, 2);
  game::empire_count = 10;
  game::city_count = 30;
  game::items_per_city = 11;
  game::delay_unit = 0.1f;
  game::cities.fill(0);
  for (int e = 1; e <= 10; ++e) {
    game::empire_color(e) = static_cast<float>(e + 1);
    for (int i = 0; i < 3; ++i) {
      const int c = 3 * (e - 1) + i + 1;
      const float k = i == 0 ? 1 : i == 1 ? 2 : 0;
      game::cities(c, game::city_field::owner) = static_cast<float>(e);
      game::cities(c, game::city_field::x) = 20 + 60.0f * static_cast<float>(e - 1);
      game::cities(c, game::city_field::y) = 80 + 80.0f * static_cast<float>(i);
      game::cities(c, order_kind) = k;
      game::cities(c, game::city_field::required) = game::kind_cost(k);
      game::cities(c, progress) = k > 0 ? 1 : 0;
    }
  }
  for (game::acting_empire = 1; game::acting_empire <= 10; ++game::acting_empire)
    game::recount_holdings();
}

template <void (*Turn)()>
void run_turns(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  const bench_board::TurnTables start;
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    state.ResumeTiming();
    for (game::acting_empire = 1; game::acting_empire <= 10; ++game::acting_empire) Turn();
    benchmark::ClobberMemory();
  }
  // Every army and ship of the turn stood on the map.
  int placed = 0;
  for (int e = 1; e <= 10; ++e)
    for (int k = 1; k <= 2; ++k) placed += game::units(e, k, 0, game::unit_field::x) != 0;
  state.counters["placed"] = placed;
}

// The cities' own work: research, progress, the limit and twenty placements.
void BM_ProductionCityWorkTenEmpires(benchmark::State& state) {
  run_turns<game::run_city_production>(state);
}
BENCHMARK(BM_ProductionCityWorkTenEmpires)->Unit(benchmark::kMicrosecond);

// The whole turn of each empire, with the unit panel first and the map redraw at its end.
void BM_ProductionTurnTenEmpires(benchmark::State& state) {
  run_turns<game::produce_for_empire>(state);
}
BENCHMARK(BM_ProductionTurnTenEmpires)->Unit(benchmark::kMicrosecond);

}  // namespace
