// The rule values of each unit kind and the lists of who attacks and who intercepts whom.
#include <algorithm>
#include <vector>

#include "state/built_in_tables.h"
#include "support/game_test.h"

namespace {

using UnitTypesTest = testing_support::GameTest;

// Gathers a kind's entries in slot order. Kind 0 is a valid entry, so the test is for 0 or more,
// and -1 marks an empty slot. Gaps are passed over silently, which is why the list test also looks
// at each slot.
std::vector<int> list_of(platform::Table<float, 10, 10>& lists, int kind) {
  std::vector<int> entries;
  for (int slot = 0; slot <= 10; ++slot) {
    if (lists(kind, slot) >= 0) entries.push_back(static_cast<int>(lists(kind, slot)));
  }
  return entries;
}

TEST_F(UnitTypesTest, HoldsEachKindsRuleValues) {
  game::define_unit_types();

  struct Row {
    float cost, speed, top_speed, fuel, load, radius;
  };
  // The position in the array is the kind; kinds 0 and 10 have zeros throughout.
  const Row rows[11] = {
      {0, 0, 0, 0, 0, 0},       {2, 20, 40, 1000, 0, 16}, {2, 20, 40, 1000, 0, 16},
      {2, 60, 90, 3, 0, 16},    {2, 55, 80, 4, 2, 12},    {2, 20, 40, 1000, 0, 12},
      {2, 30, 45, 1000, 0, 16}, {2, 50, 70, 6, 4, 12},    {1, 90, 0, 10, 0, 16},
      {2, 30, 45, 100, 0, 16},  {0, 0, 0, 0, 0, 0},
  };
  for (int kind = 0; kind <= 10; ++kind) {
    const Row& r = rows[kind];
    EXPECT_EQ(game::kind_cost(kind), r.cost) << "kind " << kind;
    EXPECT_EQ(game::kind_speed(kind), r.speed) << "kind " << kind;
    EXPECT_EQ(game::kind_top_speed(kind), r.top_speed) << "kind " << kind;
    EXPECT_EQ(game::kind_fuel(kind), r.fuel) << "kind " << kind;
    EXPECT_EQ(game::kind_load(kind), r.load) << "kind " << kind;
    EXPECT_EQ(game::kind_radius(kind), r.radius) << "kind " << kind;
  }
  // Defining the unit types also leaves these two variables at 11, and the test holds that effect
  // fast.
  EXPECT_EQ(game::acting_number, 11);
  EXPECT_EQ(game::placement_spread, 11);
}

TEST_F(UnitTypesTest, ListsWhoAttacksAndWhoIntercepts) {
  game::define_unit_types();

  // Order counts, as the vectors are compared entry by entry. Kind 2 has {2, 5, 6, 1}, so its
  // slots 1 to 4 are used and slots 0 and 5 to 10 are empty.
  const std::vector<int> targets[11] = {
      {1},
      {1, 2, 0},
      {2, 5, 6, 1},
      {3, 4, 7, 8},
      {3, 4, 7, 8, 1, 5, 2, 0, 6},
      {2, 5, 6},
      {2, 5, 6, 9},
      {3, 4, 7, 8, 1, 5, 2, 0, 6},
      {0, 3, 4, 7, 8, 1, 2, 5},
      {2, 5, 6, 9},
      {},
  };
  // Read from the side of the threatened kind: entry 2 says that kinds 6 and 9 intercept kind 2.
  const std::vector<int> threats[11] = {{}, {}, {6, 9}, {}, {3}, {6, 9}, {}, {3, 4}, {3}, {6}, {}};
  for (int kind = 0; kind <= 10; ++kind) {
    EXPECT_EQ(list_of(game::kind_targets, kind), targets[kind]) << "kind " << kind;
    EXPECT_EQ(list_of(game::kind_threats, kind), threats[kind]) << "kind " << kind;
    // Each list fills slots from 1 without a gap; slot 0 and everything behind stay empty.
    for (int slot = 0; slot <= 10; ++slot) {
      const bool used = slot >= 1 && slot <= static_cast<int>(targets[kind].size());
      EXPECT_EQ(game::kind_targets(kind, slot) >= 0, used) << kind << "," << slot;
      const bool threat_used = slot >= 1 && slot <= static_cast<int>(threats[kind].size());
      EXPECT_EQ(game::kind_threats(kind, slot) >= 0, threat_used) << kind << "," << slot;
      if (!used) {
        // The comparison above would accept any negative number; an empty slot has to hold exactly
        // -1.
        EXPECT_EQ(game::kind_targets(kind, slot), -1);
      }
      if (!threat_used) {
        EXPECT_EQ(game::kind_threats(kind, slot), -1);
      }
    }
  }
}

// Ties the two tables together: kind 2 is intercepted by 6 and 9, so both of their target lists
// must name 2. The reverse is not asked for, since kind 0 attacks kind 1, which has no
// interceptors.
TEST_F(UnitTypesTest, EveryInterceptorMayAttackWhatItIntercepts) {
  game::define_unit_types();
  for (int kind = 0; kind <= 10; ++kind) {
    for (int threat : list_of(game::kind_threats, kind)) {
      const std::vector<int> attacks = list_of(game::kind_targets, threat);
      EXPECT_NE(std::find(attacks.begin(), attacks.end(), kind), attacks.end())
          << threat << " intercepts " << kind;
    }
  }
}

}  // namespace
