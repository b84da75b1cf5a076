// Checked reads of the two tables the game reads millions of times a turn, terrain and units,
// each beside the same read with its subscripts rounded but not tested.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_device.h"
#include "rounded_read.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace {

// Subscripts arrive as floats, as the game's own position and loop variables hold them. The
// reads come in scans, a column of the map or one field of every unit of a kind, as the game's
// loops make them; the figure per read is items_per_second.
void BM_GameTerrainRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  game::reset_all_variables();
  float x = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float y = 1; y <= 350; y += 0.5f) sum += game::terrain(x, y);
    benchmark::DoNotOptimize(sum);
    x = x < 638 ? x + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 699);
}
BENCHMARK(BM_GameTerrainRead);

void BM_GameTerrainRead_ReferenceRoundedOnly(benchmark::State& state) {
  game::reset_all_variables();
  float x = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float y = 1; y <= 350; y += 0.5f)
      sum += bench_reference::read_rounded_only(game::terrain, x, y);
    benchmark::DoNotOptimize(sum);
    x = x < 638 ? x + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 699);
}
BENCHMARK(BM_GameTerrainRead_ReferenceRoundedOnly);

void BM_GameUnitsRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  game::reset_all_variables();
  float field = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float empire = 1; empire <= 10; ++empire)
      for (float number = 0; number <= 10; ++number)
        sum += game::units(empire, 2.0f, number, field);
    benchmark::DoNotOptimize(sum);
    field = field < 12 ? field + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 110);
}
BENCHMARK(BM_GameUnitsRead);

void BM_GameUnitsRead_ReferenceRoundedOnly(benchmark::State& state) {
  game::reset_all_variables();
  float field = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float empire = 1; empire <= 10; ++empire)
      for (float number = 0; number <= 10; ++number)
        sum += bench_reference::read_rounded_only(game::units, empire, 2.0f, number, field);
    benchmark::DoNotOptimize(sum);
    field = field < 12 ? field + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 110);
}
BENCHMARK(BM_GameUnitsRead_ReferenceRoundedOnly);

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
