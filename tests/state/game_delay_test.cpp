// Pauses in delay units: every game speed gives a wait the platform accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using testing_support::GameTest;
using GameDelayTest = GameTest;

// Calls wait_delay_units with ordinary and extreme speeds and measures each wait on the test
// device's clock.
TEST_F(GameDelayTest, DelayUnitsWaitTheScaledTimeAndNeverRaiseAnError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float delay_unit, units;
    // The product of the two numbers: 0.125 x 10 is 1.25. Negative and NaN products wait 0, and
    // huge ones stop at 2147483.647, the largest signed 32-bit count in milliseconds.
    double seconds;
  } cases[] = {
      {1, 2, 2},
      {0.125f, 10, 1.25},
      {0, 10, 0},
      {-1, 10, 0},
      {nan, 1, 0},
      {1e30f, 10, 2147483.647},
      {inf, 1, 2147483.647},
      {0.1f, -3, 0},
  };
  for (const auto& c : cases) {
    game::delay_unit = c.delay_unit;
    // The clock runs on from case to case, so only the difference counts.
    const double before = device.now();
    game::wait_delay_units(c.units);
    EXPECT_NEAR(device.now() - before, c.seconds, 0.002) << c.delay_unit << " x " << c.units;
    EXPECT_EQ(platform::pending_error_code(), 0) << c.delay_unit << " x " << c.units;
  }
}

}  // namespace
