// The boomer's missile: its target, its launch, its interception and its blast's kills.
#include <string>
#include <vector>

#include "combat/missiles.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;
using Lines = std::vector<std::string>;

// Empire 1's boomer 3 at (100, 100) is the acting unit in each test. A large positive luck balance
// makes that empire's rolls miss and a large negative one makes them hit, which settles a blast or
// an interception without choosing a draw.
class BoomerMissileTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    place(1, kind::boomer, 3, 100, 100);
    act_as(1, kind::boomer, 3);
  }
  // The missile flies in the record of empire 1's ICBM 11, so these fields show where it went.
  static float slot(int f) { return field(1, kind::icbm, 11, f); }
};

// The range is strict: (33, 44) off is exactly 55 and refused, while (54, 10) off is the root of
// 3016, about 54.92, and launches. The own and neutral cities lie 1 away and would win on nearness
// if they counted.
TEST_F(BoomerMissileTest, OnlyAForeignCityNearerThanTheRangeIsATarget) {
  struct Case {
    const char* what;
    float x, y;
    bool launches;
  };
  const Case cases[] = {
      {"55.0 away", 133, 144, false},
      {"54.92 away", 154, 110, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    place_city(2, 2, c.x, c.y);
    place_city(3, 1, 101, 100);  // own
    place_city(4, 0, 100, 101);  // neutral
    luck_balance(1) = 10000;     // the blast's roll misses
    auto shown = watch_field3(device.now() + 10);
    fire_boomer_missile();
    // The acting unit must be the boomer again after the call, although the missile had a record
    // of its own.
    EXPECT_EQ(acting_kind, kind::boomer);
    EXPECT_EQ(acting_number, 3);
    if (c.launches) {
      EXPECT_TRUE(shown->empty() || trimmed(shown->front()) != " No BM targets");
      EXPECT_EQ(slot(unit_field::x), c.x);
      EXPECT_EQ(slot(unit_field::y), c.y);
      EXPECT_EQ(luck_balance(2), 66);
    } else {
      EXPECT_EQ(trimmed(*shown), Lines{" No BM targets"});
      EXPECT_EQ(slot(unit_field::x), 0);
      EXPECT_EQ(luck_balance(2), 0);
    }
    EXPECT_EQ(luck_balance(0), 0);
  }
}

// Both cities are 30 away, and the tie goes to city 9 over city 4. The 66 points of a miss show
// whose city was rolled against.
TEST_F(BoomerMissileTest, OfTwoCitiesEquallyNearTheLaterOneIsStruck) {
  place_city(4, 2, 130, 100);
  place_city(9, 3, 100, 130);
  luck_balance(1) = 10000;
  fire_boomer_missile();
  EXPECT_EQ(goal_x, 100);
  EXPECT_EQ(goal_y, 130);
  EXPECT_EQ(luck_balance(3), 66);
  EXPECT_EQ(luck_balance(2), 0);
}

TEST_F(BoomerMissileTest, TheBoomersOwnKillsDoNotRaiseTheBlastsRoll) {
  place_city(9, 2, 130, 100);
  units(1, kind::boomer, 3, unit_field::kills) = 5;
  // The unit was loaded in SetUp, before the record got its kills, so the acting copy needs them
  // too.
  acting_kills = 5;
  // With the boomer's five kills this draw would hit the city (20 x 0.28); without them it
  // misses (15 x 0.28).
  next_draw_is(0.28);
  fire_boomer_missile();
  EXPECT_EQ(cities(9, city_field::owner), 2);
  EXPECT_EQ(luck_balance(2), 66);
  EXPECT_EQ(field(1, kind::boomer, 3, unit_field::kills), 5);
  EXPECT_EQ(slot(unit_field::x), 130);
  EXPECT_EQ(slot(unit_field::kills), 0);
}

// The army stands 5 from the struck city, so one blast makes two kills, and both go to the
// boomer's record, not the missile's.
TEST_F(BoomerMissileTest, EveryKillOfTheBlastIsCreditedToTheBoomer) {
  place_city(9, 2, 130, 100);
  place(2, kind::army, 0, 130, 105);
  luck_balance(1) = -10000;
  fire_boomer_missile();
  EXPECT_EQ(cities(9, city_field::owner), 0);
  EXPECT_FALSE(on_map(2, kind::army, 0));
  EXPECT_EQ(field(1, kind::boomer, 3, unit_field::kills), 2);
  EXPECT_EQ(hits(1), 2);
}

TEST_F(BoomerMissileTest, AMissileShotDownAtTheCityHasNoBlast) {
  place_city(9, 2, 130, 100);
  place(2, kind::fighter, 0, 130, 110);
  luck_balance(2) = -10000;  // the fighter cannot miss
  fire_boomer_missile();
  // A missile shot down leaves all 13 fields at 0, unlike one that reached its city, whose
  // position stays in the slot.
  for (int f = 0; f <= 12; ++f) EXPECT_EQ(slot(f), 0) << f;
  EXPECT_EQ(acting_x, 0);
  EXPECT_EQ(cities(9, city_field::owner), 2);
  EXPECT_EQ(hits(1), 0);
  EXPECT_EQ(hits(2), 1);
  EXPECT_EQ(acting_number, 3);
}

TEST_F(BoomerMissileTest, ABoomerSunkEarlierInItsMoveFiresNothing) {
  place_city(9, 2, 20, 20);  // in range of where a sunk unit's position reads
  acting_x = 0;
  acting_y = 0;
  // A marker value: it survives only if no target search stores a goal.
  goal_x = 7;
  const auto page = drawn(0);
  fire_boomer_missile();
  EXPECT_EQ(drawn(0), page);
  EXPECT_EQ(slot(unit_field::x), 0);
  EXPECT_EQ(goal_x, 7);
  EXPECT_EQ(luck_balance(2), 0);
  EXPECT_EQ(field3(), std::string(28, ' '));
}

}  // namespace
