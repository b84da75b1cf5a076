// CPU of the human order loop while a unit awaits its orders, on the headless device whose
// virtual clock makes every pause free: one pass at game speed 1 on the six-empire game at turn
// 50, with its first empire played by a human and one of its armies taken up. At game speed 1 a
// pass lasts about 0.2 s of the clock, so the game's idle load is this time over 0.2 s.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "../tests/e2e/computer_game.h"
#include "display/view_reset.h"
#include "logistics/guard.h"
#include "platform/draw.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "turn/turn_loop.h"
#include "turn/unit_take_up.h"

namespace {

using namespace game;

struct TurnReached {};
struct PassOver {};

// The default deal of six played by the computer to the start of turn 50, then empire 1 turned
// human at game speed 1 with its first army on the map handed to the order loop.
platform::HeadlessDevice& human_army_awaiting_orders() {
  static platform::HeadlessDevice device;
  static const bool ready = [] {
    device.set_time_of_day(4321.5);
    computer_game::script_default_deal(device);
    empire_turn_hook = [](TurnMoment moment) {
      if (moment == TurnMoment::Start && turn_number == 50) throw TurnReached{};
    };
    try {
      start_program();
    } catch (const TurnReached&) {
    }
    empire_turn_hook = nullptr;
    empire_name(1) = "HUNK ";
    human_delay = 1;
    delay_unit = human_delay;
    draw_color = empire_color(1);
    reset_view();
    acting_kind = kind::army;
    for (acting_number = 0; acting_number <= max_unit_number; acting_number = acting_number + 1) {
      if (units(1, kind::army, static_cast<int>(acting_number), unit_field::x) == 0) continue;
      if (take_up_unit() == Next::Orders) return true;
    }
    throw std::logic_error("empire 1 has no army to give orders to at turn 50");
  }();
  (void)ready;
  return device;
}

void BM_OrderLoopPass(benchmark::State& state) {
  platform::HeadlessDevice& device = human_army_awaiting_orders();
  const double start = device.now();
  for (auto _ : state) {
    // The pass runs whole; the wait that begins the next one ends it.
    device.on_wait("the order loop",
                   [&device] { device.on_wait("the order loop", [] { throw PassOver{}; }); });
    try {
      run_order_loop();
      state.SkipWithError("the order loop took an order nobody gave");
      break;
    } catch (const PassOver&) {
    }
  }
  state.counters["clock_s_per_pass"] =
      (device.now() - start) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OrderLoopPass)->Unit(benchmark::kMicrosecond);

// Passes of the guard activation on the same screen at the same speed, with the pointer on the
// map away from every guarded unit: the prompts, the view reset and the pointer read. The
// prompt's flash alone paces a pass, so it comes round some eight times as often as the order
// loop's. An iteration is one activation of kGuardPasses passes, the first of which finds the map
// to compose; items_per_second counts passes.
constexpr int kGuardPasses = 20;

void count_guard_passes(platform::HeadlessDevice& device, int left) {
  device.on_wait("the guard activation", [&device, left] {
    if (left == 0) throw PassOver{};
    count_guard_passes(device, left - 1);
  });
}

void BM_GuardActivationPass(benchmark::State& state) {
  platform::HeadlessDevice& device = human_army_awaiting_orders();
  device.mouse_move_at(device.now(), 320, 300);
  const double start = device.now();
  for (auto _ : state) {
    count_guard_passes(device, kGuardPasses);
    try {
      activate_guarded();
      state.SkipWithError("the guard activation ended without a right click");
      break;
    } catch (const PassOver&) {
    }
    if (sel_dist != 16) {
      state.SkipWithError("a guarded unit lies under the pointer");
      break;
    }
  }
  const double passes = static_cast<double>(state.iterations()) * kGuardPasses;
  state.SetItemsProcessed(static_cast<int64_t>(passes));
  state.counters["clock_s_per_pass"] = (device.now() - start) / passes;
}
BENCHMARK(BM_GuardActivationPass)->Unit(benchmark::kMicrosecond);

// The hand-over of one changed picture of that screen to the window, as the game thread makes
// it each time a waiting presentation asks for a frame: the visible page compared with the last
// frame and copied into it, then into the presentation's mailbox.
void BM_ChangedFrameHandOver(benchmark::State& state) {
  human_army_awaiting_orders();
  const int kept = static_cast<int>(platform::read_pixel(320, 200));
  int colour = kept;
  for (auto _ : state) {
    colour = colour == 5 ? 6 : 5;
    platform::plot_pixel(320, 200, colour);
    if (!platform::publish_frame()) state.SkipWithError("the changed picture was not handed over");
  }
  platform::plot_pixel(320, 200, kept);
  platform::publish_frame();
}
BENCHMARK(BM_ChangedFrameHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace
