// Speed of a computer unit's approach steps, without the spot rating: a near step, and the
// longest far approach, whose cut step grows through every blocked try up to top speed.
#include <benchmark/benchmark.h>

#include "computer_player/computer_player.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

#include "bench_board.h"

namespace {

// Sea with a land block; an army of an empire that steers without rating acts on the land.
void set_up_board() {
  game::reset_all_variables();
  game::screen_image = platform::create_image(640, 480, 256);
  bench_board::draw_sea_map({{200, 100, 440, 250}});
  game::define_unit_types();
  game::empire_name(1) = ".Pinky ";
  game::acting_empire = 1;
  game::acting_kind = game::kind::army;
  game::blocking_color = 1;
  game::cities(9, game::city_field::x) = 600;
  game::best_city = 9;
  game::victim_kind = 0;
}

// Arg 0: a near target met in one try. Arg 1: an army at sea whose every far try up to top
// speed lands on sea, the most tries an approach makes.
void BM_Approach(benchmark::State& state) {
  platform::HeadlessDevice device;
  set_up_board();
  const bool worst = state.range(0) == 1;
  game::acting_x = worst ? 100 : 300;
  game::acting_y = 170;
  game::cities(9, game::city_field::x) = worst ? 300 : 330;
  game::cities(9, game::city_field::y) = 170;
  game::target_cost = worst ? 40 : 30;
  for (auto _ : state) {
    game::ai_move_to_target();
    benchmark::DoNotOptimize(game::aim_x);
  }
}
BENCHMARK(BM_Approach)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
