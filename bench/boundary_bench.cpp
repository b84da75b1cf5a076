// The checks every statement pays: the boundary's fast path and a checked table read.
#include <benchmark/benchmark.h>

#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/table.h"

namespace {

platform::Table<float, 640, 352> terrain;
platform::Table<float, 11, 11, 11, 12> units;

void BM_HandlePendingEventsFastPath(benchmark::State& state) {
  platform::HeadlessDevice device;
  for (auto _ : state) {
    platform::handle_pending_events();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HandlePendingEventsFastPath);

void BM_CheckedTerrainRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  float x = 17, y = 200;
  for (auto _ : state) {
    benchmark::DoNotOptimize(terrain(x, y));
    x = x < 600 ? x + 1 : 17;
  }
}
BENCHMARK(BM_CheckedTerrainRead);

void BM_CheckedUnitRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  float n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(units(3.0f, 2.0f, n, 1.0f));
    n = n < 10 ? n + 1 : 0;
  }
}
BENCHMARK(BM_CheckedUnitRead);

}  // namespace
