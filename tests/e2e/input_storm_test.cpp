// A whole start under a storm of random keys, clicks, drags and wheel notches: whatever the
// player does, the game never crashes, never hangs and never needs its error report.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "setup/start_program.h"
#include "state/input_state.h"
#include "state/turn_hook.h"
#include "support/game_test.h"

namespace {

// Keys a player might press anywhere: every printable byte, the editing keys, Esc and the
// arrows. Byte 7 is left out: typed into an answer it sounds the alert, as the error report does.
uint16_t random_key(std::mt19937& rng) {
  static const uint16_t kSpecial[] = {
      platform::plain_key(13), platform::plain_key(8), platform::plain_key(9),
      platform::plain_key(27), platform::scan_key(72), platform::scan_key(80),
      platform::scan_key(75),  platform::scan_key(77), platform::scan_key(83)};
  std::uniform_int_distribution<int> pick(0, 120);
  const int n = pick(rng);
  if (n < 95) return platform::plain_key(static_cast<uint8_t>(32 + n));
  return kSpecial[(n - 95) % std::size(kSpecial)];
}

// The storm, and a close a little after it: a game set up with computer empires only never waits
// for the player, so only a close ends it.
void script_storm(platform::HeadlessDevice& device, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> gap(0.001, 0.25);
  std::uniform_int_distribution<int> what(0, 9), x(-20, 660), y(-20, 500), button(1, 2);
  double t = 0.05;
  for (int i = 0; i < 1500; ++i, t += gap(rng)) {
    const int w = what(rng);
    if (w <= 4) {
      device.key_at(t, random_key(rng));
    } else if (w <= 6) {
      device.mouse_move_at(t, x(rng), y(rng));
    } else if (w == 7) {
      device.click_at(t, button(rng));
    } else if (w == 8) {
      device.mouse_button_at(t, button(rng), true);  // a drag, let go a little later
      device.mouse_button_at(t + 0.3, button(rng), false);
    } else {
      device.wheel_at(t, what(rng) < 5);
    }
  }
  device.close_at(t + 5);
}

TEST(InputStorm, TheStartAndTheDialogSurviveAnyInput) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    platform::HeadlessDevice device;
    device.set_time_of_day(seed * 977.0);
    script_storm(device, seed);
    // The start installs the game's report first thing; count each error from then on.
    device.at(0.02, [] {
      if (platform::error_trap_installed()) testing_support::install_counting_trap();
    });
    // Five turns are enough to play through whatever the storm set up.
    game::empire_turn_hook = [](game::TurnMoment) {
      if (game::turn_number > 5) platform::request_close();
    };
    try {
      game::start_program();
      ADD_FAILURE() << "the start came back";
    } catch (const platform::ScriptExhausted& e) {
      // The close comes after the last scripted input, so nothing should wait past it.
      ADD_FAILURE() << e.what();
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);  // Esc once the game was set up, or the close
    }
    game::empire_turn_hook = nullptr;
    EXPECT_TRUE(testing_support::trapped_errors().empty());
    EXPECT_TRUE(device.records_of("box").empty());
  }
}

}  // namespace
