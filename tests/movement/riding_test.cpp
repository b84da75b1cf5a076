// Riding: a rider starts its move at its carrier, and is lost with a carrier that is gone.
#include <gtest/gtest.h>

#include "carrying_fixture.h"
#include "movement/aiming.h"

namespace {

using namespace game;

class RidingTest : public movement_test::CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    place(1, kind::ship, 4, 320, 150);
    set_load(1, kind::ship, 4, 2);
    aboard(kind::army, 1, kind::ship, 4);
    aboard(kind::army, 2, kind::ship, 4);
    for (int n : {1, 2}) {
      units(1, kind::army, n, unit_field::kills) = 3;
      units(1, kind::army, n, unit_field::guard) = 1;
    }
    losses(1) = 6;
    force_value(1) = 40;
  }
  static void rider_acts(int number) {
    acting_empire = 1;
    acting_kind = kind::army;
    acting_number = static_cast<float>(number);
    load_acting_unit();
  }
};

TEST_F(RidingTest, ARiderStartsItsMoveWhereItsCarrierIsNow) {
  units(1, kind::ship, 4, unit_field::x) = 340;
  units(1, kind::ship, 4, unit_field::y) = 160;
  victim_number = 5;
  rider_acts(1);
  follow_carrier();
  EXPECT_EQ(acting_x, 340);
  EXPECT_EQ(acting_y, 160);
  EXPECT_EQ(field(1, kind::army, 1, unit_field::x), 340);
  EXPECT_EQ(field(1, kind::army, 1, unit_field::y), 160);
  EXPECT_EQ(field(1, kind::army, 1, unit_field::kills), 3);
  EXPECT_EQ(field(1, kind::army, 1, unit_field::carrier_kind), kind::ship);
  EXPECT_EQ(field(1, kind::army, 2, unit_field::x), 320);  // the other rider waits its turn
  EXPECT_EQ(victim_number, 5);
}

TEST_F(RidingTest, ARiderOfAnEmptiedSlotIsClearedWithoutALoss) {
  units(1, kind::ship, 4, unit_field::x) = 0;  // into the reserve: only its x goes
  rider_acts(1);
  follow_carrier();
  EXPECT_EQ(acting_x, 0);
  for (int f = 0; f <= unit_field::start_y; ++f)
    EXPECT_EQ(field(1, kind::army, 1, f), 0) << "field " << f;
  EXPECT_EQ(victim_number, 13);
  EXPECT_EQ(losses(1), 6);
  EXPECT_EQ(force_value(1), 40);
  // The other rider and the ship's load are untouched until the other rider's own turn.
  EXPECT_EQ(field(1, kind::army, 2, unit_field::x), 320);
  EXPECT_EQ(field(1, kind::ship, 4, unit_field::load), 2);
}

// A whole trip by direct calls: an army boards in speed mode, its ship sails, the army comes
// along at its next turn and a left click on land puts it ashore.
TEST_F(RidingTest, AnArmyBoardsRidesAndGoesAshore) {
  place(1, kind::ship, 0, 310, 140);
  act(1, kind::army, 0, 295, 140);
  speed_mode = 1;
  aim_x = 305;
  aim_y = 140;
  find_carrier_in_reach();
  ASSERT_EQ(found_carrier_number, 0);
  commit_move();
  embark_unit();
  EXPECT_EQ(field(1, kind::ship, 0, unit_field::load), 1);

  units(1, kind::ship, 0, unit_field::x) = 306;  // the ship's move, along the coast
  units(1, kind::ship, 0, unit_field::y) = 165;

  act(1, kind::army, 0, field(1, kind::army, 0, unit_field::x),
      field(1, kind::army, 0, unit_field::y));
  ASSERT_EQ(acting_carrier_kind, kind::ship);
  follow_carrier();
  load_acting_unit();
  EXPECT_EQ(acting_x, 306);
  EXPECT_EQ(acting_y, 165);
  speed_mode = 0;
  mouse_left = 1;
  aim_x = 290;
  aim_y = 165;
  commit_move();
  disembark_unit();
  EXPECT_EQ(carry_result, 1);
  EXPECT_EQ(field(1, kind::army, 0, unit_field::carrier_kind), 0);
  EXPECT_EQ(field(1, kind::army, 0, unit_field::x), 290);
  EXPECT_EQ(field(1, kind::army, 0, unit_field::start_x), 306);
  EXPECT_EQ(field(1, kind::ship, 0, unit_field::load), 0);
}

}  // namespace
