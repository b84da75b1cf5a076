// The checks every statement pays: the boundary's fast path and a checked table read, each
// beside its reference (an atomic load; the same read with its subscripts rounded, not tested).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>

#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/table.h"
#include "rounded_read.h"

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

std::atomic<uint32_t> pending_reference{0};

void BM_HandlePendingEventsFastPath_ReferenceAtomicLoad(benchmark::State& state) {
  for (auto _ : state) {
    if (pending_reference.load(std::memory_order_acquire) != 0) [[unlikely]]
      benchmark::DoNotOptimize(state.iterations());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HandlePendingEventsFastPath_ReferenceAtomicLoad);

// The reads come in scans, a row of the map or a unit's record, as the game's loops make them;
// the figure per read is items_per_second.
void BM_CheckedTerrainRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  float y = 200;
  for (auto _ : state) {
    float sum = 0;
    for (float x = 1; x < 639; ++x) sum += terrain(x, y);
    benchmark::DoNotOptimize(sum);
    y = y < 350 ? y + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 638);
}
BENCHMARK(BM_CheckedTerrainRead);

void BM_CheckedTerrainRead_ReferenceRoundedOnly(benchmark::State& state) {
  float y = 200;
  for (auto _ : state) {
    float sum = 0;
    for (float x = 1; x < 639; ++x) sum += bench_reference::read_rounded_only(terrain, x, y);
    benchmark::DoNotOptimize(sum);
    y = y < 350 ? y + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 638);
}
BENCHMARK(BM_CheckedTerrainRead_ReferenceRoundedOnly);

void BM_CheckedUnitRead(benchmark::State& state) {
  platform::HeadlessDevice device;
  float empire = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float n = 0; n <= 10; ++n)
      for (float field = 1; field <= 12; ++field) sum += units(empire, 2.0f, n, field);
    benchmark::DoNotOptimize(sum);
    empire = empire < 10 ? empire + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 132);
}
BENCHMARK(BM_CheckedUnitRead);

void BM_CheckedUnitRead_ReferenceRoundedOnly(benchmark::State& state) {
  float empire = 1;
  for (auto _ : state) {
    float sum = 0;
    for (float n = 0; n <= 10; ++n)
      for (float field = 1; field <= 12; ++field)
        sum += bench_reference::read_rounded_only(units, empire, 2.0f, n, field);
    benchmark::DoNotOptimize(sum);
    empire = empire < 10 ? empire + 1 : 1;
  }
  state.SetItemsProcessed(state.iterations() * 132);
}
BENCHMARK(BM_CheckedUnitRead_ReferenceRoundedOnly);

}  // namespace
