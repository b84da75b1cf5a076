// The luck pool shared out at the start of an empire's turn.
#include <cmath>
#include <vector>

#include "battle_scene.h"
#include "combat/destruction.h"

namespace {

using namespace game;
using combat_test::BattleTest;

// Fills in unit counts, city counts and balances, calls share_luck_pool() and compares every
// balance. Entry 0 of the balances is the pool and entries 1 to 3 are the empires. Counts must be
// set before the call, since it works out from them who is present.
class LuckPoolTest : public BattleTest {};

TEST_F(LuckPoolTest, ThePoolAndAnEmptyEmpiresLuckGoToTheEmpiresPresent) {
  struct Case {
    const char* name;
    float empires;
    float acting;
    std::vector<float> units, cities;  // counts of empires 1 onward
    std::vector<float> before;         // the pool, then the empires' balances
    std::vector<float> after;
  };
  // In the second case -132 splits into -66 each: 5 becomes -61 and 7 becomes -59, while absent
  // empire 3 keeps its 9 because it is not acting. In the third, acting empire 3 is absent, so its
  // -150 is shared out as -75 each. With nobody present nothing moves, which also avoids dividing
  // by zero.
  const Case cases[] = {
      {"10 over 3",
       3,
       1,
       {1, 1, 1},
       {0, 0, 0},
       {10, 0, 0, 0},
       {0, 10.0f / 3, 10.0f / 3, 10.0f / 3}},
      {"-132 over 2", 3, 2, {2, 0, 0}, {0, 1, 0}, {-132, 5, 7, 9}, {0, -61, -59, 9}},
      {"an absent acting empire", 3, 3, {1, 3, 0}, {0, 0, 0}, {0, 10, 20, -150}, {0, -65, -55, 0}},
      {"an absent acting empire without luck",
       3,
       3,
       {1, 0, 0},
       {0, 0, 0},
       {8, 1, 2, 0},
       {0, 9, 2, 0}},
      {"nobody present", 3, 2, {0, 0, 0}, {0, 0, 0}, {12, 0, 40, 3}, {12, 0, 40, 3}},
      {"an empire past those in play", 2, 1, {1, 1, 5}, {0, 0, 5}, {6, 0, 0, 0}, {0, 3, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    empire_count = c.empires;
    acting_empire = c.acting;
    for (int e = 1; e <= 3; ++e) {
      equipment_count(e) = c.units[e - 1];
      cities_held(e) = c.cities[e - 1];
    }
    for (int e = 0; e <= 3; ++e) luck_balance(e) = c.before[e];
    share_luck_pool();
    for (int e = 0; e <= 3; ++e) {
      EXPECT_EQ(luck_balance(e), c.after[e]) << e;
      EXPECT_FALSE(std::isnan(luck_balance(e))) << e;
    }
  }
}

TEST_F(LuckPoolTest, PresenceIsTheLastCountOfUnitsAndCities) {
  equipment_count(1) = 2;
  cities_held(1) = 3;
  cities_held(2) = 1;
  share_luck_pool();
  EXPECT_EQ(presence(1), 5);
  EXPECT_EQ(presence(2), 1);
  EXPECT_EQ(presence(3), 0);
  EXPECT_EQ(alive_count, 2);
  // After the call victim_empire is one past the third empire and names none of them.
  EXPECT_EQ(victim_empire, 4);
}

}  // namespace
