// Start-up to the new-game dialog: the tables, the screen, the map choice and the first redraw,
// without the player's time at the instructions and the map question. Target: under 150 ms.
#include <benchmark/benchmark.h>

#include "display/map_redraw.h"
#include "display/screen_setup.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/init_tables.h"
#include "setup/map_choice.h"
#include "state/game_state.h"

namespace {

// Argument 0: the world outline; 1: the random world.
void BM_StartUpToTheDialog(benchmark::State& state) {
  const bool random_world = state.range(0) == 1;
  for (auto _ : state) {
    platform::HeadlessDevice device;
    // The answers wait ready in the script; the virtual clock costs no real time.
    device.at(0.1, [] {
      if (platform::current_screen() != game::screen_image)
        platform::push_key(platform::plain_key(27));
    });
    device.line_at(0.5, random_world ? "1" : "");
    game::reset_all_variables();
    platform::seed_random(1234.5);
    game::init_tables();
    game::prepare_screen();
    game::choose_map();
    game::redraw_map_display();
    benchmark::DoNotOptimize(game::terrain(320, 176));
  }
}
BENCHMARK(BM_StartUpToTheDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
