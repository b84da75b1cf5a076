// Speed of whole turns on the headless device, whose virtual clock makes every pause free: one
// empire's turn of the six-empire game at turn 50 (goal: under 0.1 s each), the whole of that
// turn, and a full empire of 33 movers that all search for a position. The last two set what
// the long soak costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../tests/e2e/computer_game.h"
#include "display/pages.h"
#include "display/panels.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/init_tables.h"
#include "setup/map_choice.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "turn/turn_loop.h"

#include "bench_board.h"

namespace {

using namespace game;

struct TurnReached {};

// The default deal of six, all played by the computer, from the start to the beginning of turn
// `turn`; the game is left there, as its first empire's turn is about to begin.
void play_to_turn(platform::HeadlessDevice& device, float turn) {
  device.set_time_of_day(4321.5);
  computer_game::script_default_deal(device);
  empire_turn_hook = [turn](TurnMoment moment) {
    if (moment == TurnMoment::Start && turn_number == turn) throw TurnReached{};
  };
  try {
    start_program();
  } catch (const TurnReached&) {
  }
  empire_turn_hook = nullptr;
}

// The game at the beginning of turn 50, played once for every benchmark that starts from it.
const bench_board::TurnTables& game_at_turn_50() {
  static platform::HeadlessDevice device;
  static const bench_board::TurnTables start = [] {
    play_to_turn(device, 50);
    return bench_board::TurnTables{};
  }();
  return start;
}

void run_turns_of(benchmark::State& state, int first, int last) {
  const bench_board::TurnTables& start = game_at_turn_50();
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    state.ResumeTiming();
    for (acting_empire = static_cast<float>(first); acting_empire <= last; ++acting_empire)
      run_empire_turn();
    benchmark::ClobberMemory();
  }
  int movers = 0;
  for (int e = first; e <= last; ++e)
    for (int k : {kind::sub, kind::ship, kind::army})
      for (int n = 0; n <= 10; ++n) movers += units(e, k, n, unit_field::x) != 0;
  state.counters["movers"] = movers;
}

// One empire's turn (the argument is the empire) at turn 50.
void BM_EmpireTurnAtTurn50(benchmark::State& state) {
  const int empire = static_cast<int>(state.range(0));
  run_turns_of(state, empire, empire);
}
BENCHMARK(BM_EmpireTurnAtTurn50)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// All six empires' turns of turn 50.
void BM_WholeTurnAtTurn50(benchmark::State& state) {
  run_turns_of(state, 1, 6);
}
BENCHMARK(BM_WholeTurnAtTurn50)->Unit(benchmark::kMillisecond);

// Six computer empires on the world map; the first has all eleven subs, ships and armies, each
// with enemy units of every kind within a step, so every one of its units searches a position.
void BM_FullEmpireTurn(benchmark::State& state) {
  platform::HeadlessDevice device;
  reset_all_variables();
  init_tables();
  screen_image = platform::create_image(640, 480, 256);
  work_on_page0();
  device.line_at(device.now(), "");
  choose_map();
  platform::copy_page(3, 1);
  empire_count = 6;
  max_unit_number = 10;
  items_per_city = 11;
  for (int e = 1; e <= 6; ++e) {
    empire_name(e) = "AI" + std::to_string(e) + ". ";
    empire_color(e) = static_cast<float>(8 + e);
  }
  for (int c = 1; c <= 30; ++c) cities(c, city_field::owner) = static_cast<float>((c - 1) / 5 + 1);
  platform::set_random_state(2024);
  // Empire 1's movers on their own ground, each with an enemy of every kind close by: mover m
  // has them in slot m / 5 of empire 2 + m % 5.
  int mover = 0;
  for (int k : {kind::sub, kind::ship, kind::army}) {
    for (int n = 0; n <= 10;) {
      const float x = 10 + platform::generate_random() * 620;
      const float y = 10 + platform::generate_random() * 330;
      const bool land = terrain(static_cast<int>(x), static_cast<int>(y)) == 8;
      if (land != (k == kind::army)) continue;
      units(1, k, n, unit_field::x) = x;
      units(1, k, n, unit_field::y) = y;
      for (int enemy = kind::army; enemy <= kind::boomer; ++enemy) {
        units(2 + mover % 5, enemy, mover / 5, unit_field::x) = x + 6 + enemy;
        units(2 + mover % 5, enemy, mover / 5, unit_field::y) = y + 4;
      }
      ++n;
      ++mover;
    }
  }
  for (acting_empire = 1; acting_empire <= 6; ++acting_empire) recount_holdings();
  const bench_board::TurnTables start;
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    state.ResumeTiming();
    acting_empire = 1;
    run_empire_turn();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullEmpireTurn)->Unit(benchmark::kMillisecond);

}  // namespace
