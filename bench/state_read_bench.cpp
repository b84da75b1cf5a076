// Checked reads of the two tables the game reads millions of times a turn: terrain and units.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace {

// Subscripts arrive as floats, as the game's own position and loop variables hold them.
void BM_GameTerrainRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  game::reset_all_variables();
  float x = 1, y = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::terrain(x, y));
    x = x < 638 ? x + 1 : 1;
    y = y < 350 ? y + 0.5f : 1;
  }
}
BENCHMARK(BM_GameTerrainRead);

void BM_GameUnitsRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  game::reset_all_variables();
  float empire = 1, number = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::units(empire, 2.0f, number, 1.0f));
    number = number < 10 ? number + 1 : 0;
    empire = number == 0 ? (empire < 10 ? empire + 1 : 1) : empire;
  }
}
BENCHMARK(BM_GameUnitsRead);

// A whole record load, as every scan does per unit.
void BM_LoadActingUnit(benchmark::State& state) {
  platform::HeadlessDevice device;
  game::reset_all_variables();
  game::acting_empire = 3;
  game::acting_kind = 1;
  for (auto _ : state) {
    game::acting_number = game::acting_number < 10 ? game::acting_number + 1 : 0;
    game::load_acting_unit();
    benchmark::DoNotOptimize(game::acting_x);
  }
}
BENCHMARK(BM_LoadActingUnit);

}  // namespace
