// The aim pointer: which mark the aim point gets, when the strike radius shows, and its pixels.
#include <gtest/gtest.h>

#include "movement/aim_pointer.h"
#include "movement/aiming.h"
#include "movement_fixture.h"

namespace {

using namespace game;

class AimPointerTest : public movement_test::MovementTest {};

TEST_F(AimPointerTest, TheMarkFollowsThePathForAFreeUnitAndTheAimPointForARider) {
  struct Case {
    float carrier_kind, path, found, speed, aim_color;
    bool x_mark;
    float reach;
  };
  // Blocking colour 1 (an army's sea).
  const Case cases[] = {
      {0, 0, 0, 0, 8, true, 0},   // blocked path, no carrier
      {0, 0, 1, 0, 1, false, 0},  // a carrier found: the step may end there
      {0, 1, 1, 0, 8, false, 0},
      {0, 1, 0, 0, 1, false, 1},  // clear path: the aim colour plays no
                                  // part
      {0, 1, 0, 1, 8, false, 0},  // speed mode shows no radius
      {2, 0, 0, 0, 8, false, 1},  // a rider: the path plays no part
      {2, 1, 1, 0, 1, true, 0},
      {2, 1, 0, 1, 8, false, 0},
      {7, 1, 0, 1, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "carrier " << c.carrier_kind << " path " << c.path << " found " << c.found
                 << " speed " << c.speed << " aim " << c.aim_color);
    acting_carrier_kind = c.carrier_kind;
    path_clear = c.path;
    carrier_found = c.found;
    speed_mode = c.speed;
    aim_color = c.aim_color;
    show_reach = 1 - c.reach;
    aim_x = 100;
    aim_y = 50;
    draw_aim_pointer();
    EXPECT_EQ(pointer_shape, c.x_mark ? x_mark_shape : cursor_shape);
    EXPECT_EQ(show_reach, c.reach);
    EXPECT_EQ(aim_allowed, c.aim_color == 1 ? 0 : 1);
  }
}

TEST_F(AimPointerTest, TheCrossHairKeepsTheEmpireColourAtItsCentreAndTheXMarkPaintsIt) {
  path_clear = 1;
  aim_x = 100;
  aim_y = 50;
  draw_aim_pointer();
  EXPECT_EQ(pixel(0, 100, 50), 4);
  EXPECT_EQ(in_colour(0, 2).size(), 12u);

  path_clear = 0;
  aim_x = 150;
  draw_aim_pointer();
  EXPECT_EQ(pixel(0, 150, 50), 4);
  EXPECT_EQ(pixel(0, 152, 52), 4);
  EXPECT_EQ(pixel(0, 153, 53), pixel(3, 153, 53));
}

TEST_F(AimPointerTest, AtTheSteeringLimitThePointerIsDoubledWithoutTheScaleAccumulating) {
  path_clear = 1;
  aim_x = 100;
  aim_y = 50;
  steer_at_limit = 1;
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, "s8" + cursor_shape + "s4");
  EXPECT_EQ(pixel(0, 100, 44), 2);
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, "s8" + cursor_shape + "s4");
  steer_at_limit = 0;
  aim_x = 300;
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, cursor_shape);
  EXPECT_EQ(pixel(0, 300, 47), 2);
  EXPECT_EQ(pixel(0, 300, 46), pixel(3, 300, 46));  // back to one pixel a unit
}

TEST_F(AimPointerTest, ABomberCarryingAnArmyMarksLandWhereItCouldSetItDown) {
  struct Case {
    float load, x, y;
    bool mark;
  };
  const Case cases[] = {{5, 250, 140, true}, {5, 100, 50, false}, {4, 250, 140, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " at " << c.x << "," << c.y);
    platform::copy_page(3, 0);
    act(1, kind::bomber, 0, c.x, c.y);
    acting_load = c.load;
    path_clear = 1;
    aim_color = 0;
    aim_x = c.x;
    aim_y = c.y;
    draw_aim_pointer();
    EXPECT_EQ(pixel(0, static_cast<int>(c.x) + 4, static_cast<int>(c.y)) == 10, c.mark);
    if (c.load == 5) {
      EXPECT_EQ(aim_color, c.x == 250 ? 8 : 1);  // read afresh
    }
  }
}

TEST_F(AimPointerTest, AWrappedSeaAimShowsTheCrossHairEvenOverLand) {
  work_on_page3();
  platform::draw_line(3, 135, 10, 145, 8, platform::LineKind::FilledBox);
  work_on_page0();
  act(1, kind::ship, 0, 630, 140);
  velocity_x = 10;
  velocity_y = 0;
  set_aim_point();
  EXPECT_EQ(aim_x, 5);
  EXPECT_EQ(aim_wrapped, 1);
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(pointer_shape, cursor_shape);
  EXPECT_EQ(show_reach, 1);
}

}  // namespace
