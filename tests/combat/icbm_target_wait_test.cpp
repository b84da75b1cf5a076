// The wait for the click that sets an ICBM's target: paced by the missile's redraw where the game
// speed gives it a pause, and napping for the player where it gives none.
#include "combat/missiles.h"
#include "combat_fixture.h"
#include "support/pass_clock.h"

namespace {

using namespace game;
using combat_test::CombatTest;
using testing_support::PassClock;

using IcbmTargetWaitTest = CombatTest;

// A pass redraws the missile, shows its status and prompts, each with its pauses, and reads the
// pointer (0.05 s on the test device).
TEST_F(IcbmTargetWaitTest, ThePassesNapForTheClickOnlyWithoutPauses) {
  struct Case {
    float delay;
    double fastest, slowest;  // seconds from one pass to the next
  };
  // "f" eight times from 1 leaves the launch prompt's hold under a millisecond; seven, not.
  const Case cases[] = {{1, 0.25, 0.4}, {0, 0.9, 1.2}, {1.0f / 256, 0.9, 1.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    delay_unit = c.delay;
    place(1, kind::icbm, 2, 100, 100);
    act_as(1, kind::icbm, 2);
    const double t = device.now();
    device.mouse_move_at(t, 103, 104);
    const PassClock clock(device, "the missile's target", t + 1, t + 5);
    device.click_at(t + 6, 1);
    choose_icbm_target();
    EXPECT_EQ(field(1, kind::icbm, 2, unit_field::target_x), 103);
    EXPECT_GE(clock.seconds_per_pass(), c.fastest);
    EXPECT_LE(clock.seconds_per_pass(), c.slowest);
  }
}

}  // namespace
