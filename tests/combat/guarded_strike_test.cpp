// The strike on guarded units: which enemies on guard near the aim point are destroyed, and in
// what order.
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

// Places guarded units around a ship that is both the acting unit and the aim point, calls
// strike_guarded_units() once and reads back who is left on the map. Each unit destroyed must add
// one to the hits of empire 1. All units of a test stand on the map together, so each needs a slot
// of its own.
class GuardedStrikeTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    act_as_ship_aimed_at_itself();
  }
  static void place_guarded(int empire, int kind, int number, float x, float y) {
    place(empire, kind, number, x, y);
    units(empire, kind, number, unit_field::guard) = 1;
  }
};

TEST_F(GuardedStrikeTest, EveryGuardedUnitInReachIsStruckInOrder) {
  // The units are placed in the reverse of the expected order, so the reports cannot simply follow
  // placement: empire 2 comes before empire 3, and within empire 2 the sub comes before the ICBM.
  place_guarded(3, kind::icbm, 0, 105, 100);
  place_guarded(2, kind::icbm, 2, 100, 105);
  place_guarded(2, kind::sub, 4, 100, 95);
  // The watch has to start before the strike, which shows and erases its reports before it
  // returns.
  auto shown = watch_field3(30);
  strike_guarded_units();
  EXPECT_EQ(trimmed(*shown), (std::vector<std::string>{
                                 " DESTROYED MIKE SUB\xf7 4",
                                 " DESTROYED MIKE n/a 2",
                                 " DESTROYED Red.n/a 0",
                             }));
  EXPECT_EQ(field(1, kind::ship, 0, unit_field::kills), 3);
  EXPECT_EQ(hits(1), 3);
  EXPECT_FALSE(on_map(2, kind::sub, 4));
  EXPECT_FALSE(on_map(2, kind::icbm, 2));
  EXPECT_FALSE(on_map(3, kind::icbm, 0));
  EXPECT_EQ(draw_color, empire_color(1));
  // Balances still at zero show that the strike stakes no luck.
  for (int e = 0; e <= 3; ++e) EXPECT_EQ(luck_balance(e), 0) << e;
}

TEST_F(GuardedStrikeTest, OnlyGuardedEnemiesOfTheStrickenKindsWithinTheActingUnitsReach) {
  struct Case {
    const char* what;
    int empire, kind, number;
    float x, y;
    float guard;
    bool struck;
  };
  // The reach is 16 inclusive: offsets of 11 and 11 give 15.56 and are struck, 12 and 11 give
  // 16.28 and are not. The carrier at 14 is struck although its own radius is 12.
  const Case cases[] = {
      {"sub 16 east", 2, kind::sub, 0, 116, 100, 1, true},
      {"sub at 15.56", 2, kind::sub, 1, 111, 111, 1, true},
      {"sub at 16.28", 2, kind::sub, 2, 112, 111, 1, false},
      {"unguarded sub", 2, kind::sub, 3, 100, 100, 0, false},
      {"any guard value", 2, kind::sub, 5, 101, 100, 2, true},
      {"carrier of radius 12 at 14", 2, kind::carrier, 0, 114, 100, 1, true},
      {"guarded army", 2, kind::army, 0, 100, 100, 1, false},
      {"guarded ship", 3, kind::ship, 0, 100, 100, 1, false},
      {"own guarded sub", 1, kind::sub, 0, 100, 100, 1, false},
      {"boomer of the third empire", 3, kind::boomer, 10, 90, 100, 1, true},
  };
  for (const Case& c : cases) {
    place(c.empire, c.kind, c.number, c.x, c.y);
    units(c.empire, c.kind, c.number, unit_field::guard) = c.guard;
  }
  strike_guarded_units();
  int struck = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(!on_map(c.empire, c.kind, c.number), c.struck) << c.what;
    struck += c.struck;
  }
  EXPECT_EQ(hits(1), struck);
}

TEST_F(GuardedStrikeTest, NothingAcrossTheSeamAndNothingWithoutAGuardedEnemyNear) {
  aim_x = 2;
  // Measured directly the sub is 636 away; only a distance wrapped round the map's edge would
  // bring it near.
  place_guarded(2, kind::sub, 0, 638, 100);
  draw_color = 99;
  strike_guarded_units();
  EXPECT_TRUE(on_map(2, kind::sub, 0));
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(draw_color, 99);
}

}  // namespace
