// The luck-weighted roll every fight makes, and the luck it moves.
#include <cmath>

#include "combat/roll.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Checks roll_hit and move_luck against tables of worked numbers. roll_hit takes the draw as an
// argument, so a case can sit right at a rounding edge without touching the generator; only
// luck_scale and luck_compensation reach it as shared state, fixed here before each test.
// move_luck takes its outcome from the global hit, which must be set before the call.
class RollTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    luck_scale = 1.0f / 15.0f;
    luck_compensation = 1;
  }
};

// The generator's numbers next to a value: multiples of 2^-24.
float draw_below(double r) {
  // Strictly below r even when r is itself a multiple: draw_below(1) gives 1 - 2^-24. A float
  // holds whole numbers up to 2^24 exactly, so the division loses nothing.
  return static_cast<float>(std::ceil(r * 16777216.0) - 1) / 16777216.0f;
}
float draw_above(double r) {
  return static_cast<float>(std::floor(r * 16777216.0) + 1) / 16777216.0f;
}

// The score is (base + kills - balance x luck_scale) x r, rounded, then divided by the divisor
// with the remainder dropped. With 1 kill, 16 x 0.34375 = 5.5 rounds to 6, and 6 over 5 is a hit;
// 16 x 0.28125 = 4.5 rounds to 4 and misses.
TEST_F(RollTest, TheScoreIsRoundedHalfToEvenAndOnlyAWholeQuotientHits) {
  struct Case {
    const char* name;
    float base, balance, kills;
    int divisor;
    float r;
    float hit;
  };
  // Attack: base 15 over 5; interception: 10 over 5; return fire: 9 over 6.
  const Case cases[] = {
      {"attack just below 0.3", 15, 0, 0, 5, draw_below(0.3), 0},
      {"attack just above 0.3", 15, 0, 0, 5, draw_above(0.3), 1},
      {"attack, 1 kill, 2.5 to 2", 15, 0, 1, 5, 0.15625f, 0},
      {"attack, 1 kill, 4.5 to 4", 15, 0, 1, 5, 0.28125f, 0},
      {"attack, 1 kill, 5.5 to 6", 15, 0, 1, 5, 0.34375f, 1},
      {"attack, quotient 2 is one hit", 15, 0, 0, 5, 0.75f, 1},
      {"interception, r 0.5", 10, 0, 0, 5, 0.5f, 1},
      {"interception, 2 kills, 4.5 to 4", 10, 0, 2, 5, 0.375f, 0},
      // The stored luck_scale lies just above 1/15: this score is 4.5000001, not 4.5.
      {"interception, balance -120", 10, -120, 0, 5, 0.25f, 1},
      {"interception, balance 90", 10, 90, 0, 5, 0.5f, 0},
      {"interception, r 0", 10, -1500, 0, 5, 0, 0},
      {"return fire, 2 kills", 9, 0, 2, 6, 0.5f, 1},
      {"return fire, from 11/18 up", 9, 0, 0, 6, draw_above(11.0 / 18.0), 1},
      {"return fire, below 11/18", 9, 0, 0, 6, draw_below(11.0 / 18.0), 0},
      // A rich empire's score goes below zero (-5, -6, -5): a miss, never a hit.
      {"interception, balance 300", 10, 300, 0, 5, 0.5f, 0},
      {"return fire, balance 300", 9, 300, 0, 6, 0.5f, 0},
      {"attack, balance 300", 15, 300, 0, 5, 0.95f, 0},
      {"interception, balance 600", 10, 600, 0, 5, draw_below(1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(roll_hit(c.base, c.balance, c.kills, c.divisor, c.r), c.hit);
  }
}

// Both results would flip if the balance counted: 300 would turn the base of 10 into -10, a miss,
// and -3000 would lift 9 to 209, a hit.
TEST_F(RollTest, WithoutLuckCompensationTheBalanceDoesNotCount) {
  luck_compensation = 0;
  EXPECT_EQ(roll_hit(10, 300, 0, 5, 0.5f), 1);
  EXPECT_EQ(roll_hit(9, -3000, 0, 6, draw_below(11.0 / 18.0)), 0);
}

// A miss costs the shooter the stake, and a hit earns it 100 minus the stake; the target moves by
// the opposite amount, so the sum stays put. At a stake of 66 a hit moves 34: 5 becomes 39 and 15
// becomes -19.
TEST_F(RollTest, TheStakeMovesOneWayOnAMissAndTheRestOnAHit) {
  struct Case {
    float hit, stake;
    float shooter_after, target_after;
  };
  const Case cases[] = {
      {0, 50, -45, 65},
      {1, 50, 55, -35},
      {0, 33, -28, 48},
      {1, 66, 39, -19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hit << " at " << c.stake);
    luck_balance(2) = 5;
    luck_balance(3) = 15;
    hit = c.hit;
    move_luck(2, 3, c.stake);
    EXPECT_EQ(luck_balance(2), c.shooter_after);
    EXPECT_EQ(luck_balance(3), c.target_after);
    EXPECT_EQ(luck_balance(2) + luck_balance(3), 20);
  }
}

}  // namespace
