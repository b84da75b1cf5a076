// The guard activation and a purchase order's kind choice as the player meets them: a quick
// click is taken, the blink and the prompt keep their pace at a game speed that pauses, and at
// a speed that leaves no pause the passes wait for the player instead of keeping a core busy.
#include <gtest/gtest.h>

#include "display/map_fixture.h"
#include "human_player.h"
#include "logistics/guard.h"
#include "logistics/purchase_orders.h"
#include "state/game_state.h"
#include "support/pass_clock.h"

namespace {

using namespace game;
using testing_support::PassClock;

constexpr int kLeft = 1;
constexpr int kRight = 2;

class PlayerWaitsTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    logistics_test::seat_human_player();
  }
  static void guarded_army(int number, float x, float y) {
    units(1, kind::army, number, unit_field::x) = x;
    units(1, kind::army, number, unit_field::y) = y;
    units(1, kind::army, number, unit_field::guard) = 1;
  }
};

// A pass shows its prompts, reads the pointer, blinks the unit under it and reads the pointer
// again, which is where it looks for the click: one made and let go within the blink counts.
TEST_F(PlayerWaitsTest, AQuickClickOnAGuardedUnitActivatesItInThePassThatLooks) {
  guarded_army(3, 250, 140);
  device.mouse_move_at(0, 252, 141);
  float guard_in_second_pass = -1;
  device.on_wait("the guard activation", [&] {
    // The blink begins some 0.08 s into the pass and lasts 0.2 s.
    device.mouse_button_at(device.now() + 0.1, kLeft, true);
    device.mouse_button_at(device.now() + 0.25, kLeft, false);
    device.on_wait("the guard activation",
                   [&] { guard_in_second_pass = units(1, kind::army, 3, unit_field::guard); });
  });
  device.mouse_button_at(3.0, kRight, true);
  activate_guarded();
  EXPECT_EQ(guard_in_second_pass, 0);
  EXPECT_EQ(units(1, kind::army, 3, unit_field::guard), 0);
}

// At a game speed that leaves the blink no time the game waits for the player between passes:
// a click made while it waits, quick or held a while, takes the flashing unit off guard.
TEST_F(PlayerWaitsTest, AClickWhileTheGameWaitsActivatesTheUnitAtSpeedZero) {
  delay_unit = 0;
  for (double held : {0.0, 0.05, 0.15}) {
    SCOPED_TRACE(held);
    guarded_army(3, 250, 140);
    const double t = device.now();
    device.mouse_move_at(t, 252, 141);
    device.mouse_button_at(t + 0.5, kLeft, true);
    device.mouse_button_at(t + 0.5 + held, kLeft, false);
    // A quick right click ends the mode, read whole so that the next case starts with it up.
    device.mouse_button_at(t + 3, kRight, true);
    device.mouse_button_at(t + 3, kRight, false);
    activate_guarded();
    EXPECT_EQ(units(1, kind::army, 3, unit_field::guard), 0);
  }
}

// One click on a guarded unit within reach takes it off guard wherever in the passes it falls:
// in the prompt's flash, in the view's reset, in the blink, or with the move that brings the
// pointer onto the unit. Two guarded armies stand under the pointer, so a click read twice would
// release them both.
TEST_F(PlayerWaitsTest, OneClickOnAGuardedUnitReleasesOneUnitAtEveryMomentOfThePasses) {
  struct Speed {
    float delay;
    double pass;  // seconds from one pass to the next with a unit blinking, about
  };
  for (const Speed speed : {Speed{0, 1.0}, Speed{1, 0.33}, Speed{2, 0.66}}) {
    delay_unit = speed.delay;
    for (double held : {0.0, 0.05, 0.15}) {
      for (bool with_the_move : {false, true}) {
        for (int step = 0; step < 24; ++step) {
          const double into = speed.pass * step / 24;
          SCOPED_TRACE(testing::Message() << "delay " << speed.delay << ", held " << held
                                          << (with_the_move ? ", with the move" : "") << ", "
                                          << into << " s into a pass");
          guarded_army(3, 250, 140);
          guarded_army(4, 255, 141);
          const double t = device.now();
          // The passes settle on the unit first, unless the click comes with the move onto it.
          device.mouse_move_at(t, with_the_move ? 400 : 252, with_the_move ? 300 : 141);
          const double click = t + 1 + into;
          if (with_the_move) device.mouse_move_at(click, 252, 141);
          device.mouse_button_at(click, kLeft, true);
          device.mouse_button_at(click + held, kLeft, false);
          // A quick right click, read whole, ends the mode with the button up for the next case.
          device.mouse_button_at(t + 4, kRight, true);
          device.mouse_button_at(t + 4, kRight, false);
          activate_guarded();
          EXPECT_EQ(units(1, kind::army, 3, unit_field::guard) +
                        units(1, kind::army, 4, unit_field::guard),
                    1);
        }
      }
    }
  }
}

// A right click ends the mode wherever in a pass it falls, the blink included.
TEST_F(PlayerWaitsTest, AQuickRightClickEndsTheGuardActivation) {
  guarded_army(3, 250, 140);
  device.mouse_move_at(0, 252, 141);
  for (double into_pass : {0.0, 0.1, 0.2}) {
    SCOPED_TRACE(into_pass);
    device.on_wait("the guard activation", [&] {
      device.on_wait("the guard activation", [&] {
        device.mouse_button_at(device.now() + into_pass, kRight, true);
        device.mouse_button_at(device.now() + into_pass + 0.1, kRight, false);
      });
    });
    activate_guarded();
    EXPECT_EQ(units(1, kind::army, 3, unit_field::guard), 1);
  }
}

// With the pointer resting on a guarded unit a pass is the prompt's flash (shown 1/60 delay unit,
// then blank for half as long again), two pointer reads (0.05 s each on the test device) and the
// blink's two halves of 0.1 delay units; with nothing under it, the flash and one read.
TEST_F(PlayerWaitsTest, TheGuardPassesKeepTheirPaceAndNapOnlyWithoutPauses) {
  struct Case {
    const char* name;
    int x, y;  // where the pointer rests
    float delay;
    double fastest, slowest;  // seconds from one pass to the next
  };
  const Case cases[] = {
      {"blinking", 252, 141, 1, 0.3, 0.36},
      {"blinking", 252, 141, 0.5, 0.15, 0.22},
      {"blinking", 252, 141, 0, 0.9, 1.2},
      {"nothing picked", 400, 300, 1, 0.07, 0.09},
      {"nothing picked", 400, 300, 0, 0.9, 1.2},
      // "f" five times from 1: the prompt's hold is under a millisecond, so the pass naps.
      {"nothing picked", 400, 300, 1.0f / 32, 0.9, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at delay " << c.delay);
    delay_unit = c.delay;
    guarded_army(3, 250, 140);
    const double t = device.now();
    device.mouse_move_at(t, c.x, c.y);
    const PassClock clock(device, "the guard activation", t + 1, t + 5);
    // A quick right click, read whole, so that the next case starts with the button up.
    device.mouse_button_at(t + 6, kRight, true);
    device.mouse_button_at(t + 6, kRight, false);
    activate_guarded();
    EXPECT_GE(clock.seconds_per_pass(), c.fastest);
    EXPECT_LE(clock.seconds_per_pass(), c.slowest);
  }
}

// With the pointer off the bar, a pass of the kind choice reads it, flashes the prompt for 1/60
// delay unit (and waits half as long again with it blank) and blinks the city's order for 0.2.
TEST_F(PlayerWaitsTest, ThePurchaseOrderPromptKeepsItsPaceAndNapsOnlyWithoutPauses) {
  struct Case {
    float delay;
    double fastest, slowest;
  };
  const Case cases[] = {{1, 0.24, 0.4}, {0, 0.9, 1.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    delay_unit = c.delay;
    cities(4, city_field::owner) = 1;
    cities(4, city_field::x) = 300;
    cities(4, city_field::y) = 200;
    po_city = 4;
    const double t = device.now();
    device.mouse_move_at(t + 0.5, 400, 300);  // off the bar the order put it on
    const PassClock clock(device, "the purchase order", t + 1, t + 5);
    device.mouse_move_at(t + 6, 64 + 128, 440);  // button 1, the army
    device.mouse_button_at(t + 6.5, kLeft, true);
    device.mouse_button_at(t + 6.6, kLeft, false);
    order_city_production();
    EXPECT_EQ(cities(4, city_field::order_kind), kind::army);
    EXPECT_GE(clock.seconds_per_pass(), c.fastest);
    EXPECT_LE(clock.seconds_per_pass(), c.slowest);
  }
}

}  // namespace
