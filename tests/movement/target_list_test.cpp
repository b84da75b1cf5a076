// The target list: enemy units and foreign cities within the strike radius of the aim point.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "combat/targets.h"
#include "movement_fixture.h"
#include "platform/errors.h"

namespace {

using namespace game;
using Row = std::array<float, 3>;

class TargetListTest : public movement_test::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    empire_count = 3;
    aim_x = 400;
    aim_y = 60;
  }

  // The rows before the first end row.
  static std::vector<Row> listed() {
    std::vector<Row> out;
    for (int r = 1; r <= 20 && targets(r, 1) >= 0; ++r)
      out.push_back({targets(r, 0), targets(r, 1), targets(r, 2)});
    return out;
  }
};

TEST_F(TargetListTest, EmpiresComeInTurnEachInTheActingKindsOrderAndCitiesLast) {
  act(1, kind::army, 0, 390, 60);
  place(3, kind::army, 1, 404, 60);
  city(12, 3, 400, 70);
  place(2, kind::ship, 0, 396, 55);
  city(5, 0, 410, 60);
  place(2, kind::army, 3, 401, 66);
  build_target_list();
  const std::vector<Row> want = {
      {2, 1, 3}, {2, 2, 0}, {3, 1, 1}, {0, 0, 5}, {3, 0, 12},
  };
  EXPECT_EQ(listed(), want);
  EXPECT_EQ(targets(6, 1), -1);
  EXPECT_EQ(tgt, 6);
  EXPECT_EQ(spot_gain, 5);
  EXPECT_EQ(targets(0, 0), -1);
}

TEST_F(TargetListTest, ReachIsMeasuredFromTheAimPointInclusiveAndWithoutTheSeam) {
  struct Case {
    float x, y;
    bool listed;
  };
  const Case cases[] = {
      {416, 60, true},  {415, 65, true},
      {414, 68, false},  // about 15.8 and 16.1
      {384, 60, true},  {400, 76.5f, false},
      {390, 50, true},  // near the aim, not near the unit at (250, 140)
  };
  act(1, kind::army, 0, 250, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    place(2, kind::army, 4, c.x, c.y);
    build_target_list();
    EXPECT_EQ(spot_gain, c.listed ? 1 : 0);
  }
  aim_x = 638;
  place(2, kind::army, 4, 2, 60);  // across the seam: a world away
  build_target_list();
  EXPECT_EQ(spot_gain, 0);
}

TEST_F(TargetListTest, RidersEmptySlotsOwnUnitsAndRemovedCitiesAreLeftOut) {
  act(1, kind::army, 0, 400, 60);
  place(1, kind::army, 1, 400, 61);  // own
  place(2, kind::ship, 2, 400, 60);
  place(2, kind::army, 5, 400, 60);  // aboard the ship
  units(2, kind::army, 5, unit_field::carrier_kind) = kind::ship;
  units(2, kind::army, 6, unit_field::y) = 60;   // an empty slot with a y
  units(2, kind::army, 7, unit_field::x) = 401;  // a guarded unit is listed like any other
  units(2, kind::army, 7, unit_field::y) = 60;
  units(2, kind::army, 7, unit_field::guard) = 1;
  city(3, 1, 400, 60);  // own city
  build_target_list();
  EXPECT_EQ(listed(), (std::vector<Row>{{2, 1, 7}, {2, 2, 2}}));

  // A city taken out of the game lies at (0, 0); it is no target even there.
  aim_x = 5;
  aim_y = 5;
  build_target_list();
  EXPECT_EQ(spot_gain, 0);
}

TEST_F(TargetListTest, WhichKindsListCities) {
  struct Case {
    int kind;
    float load;
    bool neutral, enemy;
  };
  const Case cases[] = {
      {kind::army, 0, true, true},      {kind::ship, 0, false, false},
      {kind::fighter, 0, false, false}, {kind::fighter_bomber, 0, false, true},
      {kind::carrier, 0, false, false}, {kind::sub, 0, false, false},
      {kind::bomber, 4, false, true},   {kind::bomber, 5, false, false},
      {kind::icbm, 0, false, true},     {kind::boomer, 0, false, false},
  };
  city(7, 0, 400, 60);
  city(8, 2, 402, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " load " << c.load);
    act(1, c.kind, 0, 390, 60);
    acting_load = c.load;
    build_target_list();
    std::vector<Row> want;
    if (c.neutral) want.push_back({0, 0, 7});
    if (c.enemy) want.push_back({2, 0, 8});
    EXPECT_EQ(listed(), want);
  }
}

TEST_F(TargetListTest, AFullListHoldsTwentyAndStillCountsEveryTarget) {
  act(1, kind::army, 0, 400, 60);
  for (int n = 0; n <= 10; ++n) place(2, kind::army, n, 400, 60);
  for (int n = 0; n <= 9; ++n) place(3, kind::ship, n, 400, 60);
  city(1, 3, 400, 60);
  city(2, 0, 401, 60);
  build_target_list();  // 23 found
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_EQ(spot_gain, 23);
  EXPECT_EQ(tgt, 24);
  EXPECT_EQ(listed().size(), 20u);
  EXPECT_EQ((Row{targets(20, 0), targets(20, 1), targets(20, 2)}), (Row{3, 2, 8}));

  // A shorter list after it keeps none of the earlier rows.
  for (int n = 0; n <= 10; ++n) units(2, kind::army, n, unit_field::x) = 0;
  for (int n = 0; n <= 9; ++n) units(3, kind::ship, n, unit_field::x) = 0;
  build_target_list();
  EXPECT_EQ(listed(), (std::vector<Row>{{3, 0, 1}, {0, 0, 2}}));
  for (int r = 3; r <= 20; ++r) EXPECT_EQ(targets(r, 1), -1) << "row " << r;
}

}  // namespace
