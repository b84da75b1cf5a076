// Speed of one computer empire's whole turn: the tune, the view reset, production and the unit
// phases of its subs, ships and armies, each unit planned by the computer player.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/init_tables.h"
#include "state/game_state.h"
#include "turn/turn_loop.h"

#include "bench_board.h"

namespace {

// Sea with a land block in the middle; empire 1 (a computer) holds a city on it with three
// armies, two ships and a sub around it; empire 2 holds a city at the block's far end.
void set_up_game() {
  game::reset_all_variables();
  game::screen_image = platform::create_image(640, 480, 256);
  game::init_tables();
  bench_board::draw_sea_map({{200, 100, 439, 259}});
  game::empire_count = 2;
  game::city_count = 30;
  game::items_per_city = 4;
  game::cities.fill(0);
  game::empire_name(1) = ".Bench ";
  game::empire_name(2) = "Other ";
  game::empire_color(1) = 13;
  game::empire_color(2) = 15;
  const float city[2][2] = {{220, 180}, {420, 180}};
  for (int e = 1; e <= 2; ++e) {
    game::cities(e, game::city_field::owner) = static_cast<float>(e);
    game::cities(e, game::city_field::x) = city[e - 1][0];
    game::cities(e, game::city_field::y) = city[e - 1][1];
  }
  auto place = [](int kind, int number, float x, float y) {
    for (int f : {game::unit_field::x, game::unit_field::start_x})
      game::units(1, kind, number, f) = x;
    for (int f : {game::unit_field::y, game::unit_field::start_y})
      game::units(1, kind, number, f) = y;
  };
  for (int n = 0; n < 3; ++n) place(game::kind::army, n, 230 + 10.0f * n, 170);
  place(game::kind::ship, 0, 180, 150);
  place(game::kind::ship, 1, 180, 210);
  place(game::kind::sub, 0, 460, 180);
}

void BM_ComputerEmpireTurn(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_game();
  const bench_board::TurnTables start;
  for (auto _ : state) {
    start.restore();
    game::acting_empire = 1;
    game::run_empire_turn();
    benchmark::DoNotOptimize(game::units.data());
  }
}
BENCHMARK(BM_ComputerEmpireTurn)->Unit(benchmark::kMillisecond);

}  // namespace
