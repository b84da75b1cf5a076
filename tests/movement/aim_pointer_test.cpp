// The aim pointer: which mark the aim point gets, when the strike radius shows, and its pixels.
#include <gtest/gtest.h>

#include "movement/aim_pointer.h"
#include "movement/aiming.h"
#include "movement_fixture.h"

namespace {

using namespace game;

class AimPointerTest : public movement_test::MovementTest {};

// The X mark stands where the move check refuses a click: for a unit not aboard where its path
// or its aim point is on the blocking colour, unless a carrier was found there; for a rider where
// its aim point is.
TEST_F(AimPointerTest, TheMarkShowsWhereTheClickIsRefused) {
  struct Case {
    float carrier_kind, path, found, speed;
    bool aim_on_sea;
    bool x_mark;
    float reach;
  };
  // Blocking colour 1 (an army's sea).
  const Case cases[] = {
      {0, 0, 0, 0, false, true, 0},   // blocked path, no carrier
      {0, 0, 1, 0, true, false, 0},   // a carrier found: the step may end there
      {0, 1, 1, 0, false, false, 0},  // a carrier found on land
      {0, 1, 0, 0, false, false, 1},  // clear path onto land
      {0, 1, 0, 0, true, true, 0},    // clear path, but the aim point itself is on the sea
      {0, 1, 0, 1, true, true, 0},    // the same in speed mode
      {0, 1, 1, 1, true, false, 0},   // a ship found there: the click boards
      {0, 1, 0, 1, false, false, 0},  // speed mode shows no radius
      {2, 0, 0, 0, false, false, 1},  // a rider: the path plays no part
      {2, 1, 1, 0, true, true, 0},    // a rider aimed at the sea
      {2, 1, 0, 1, false, false, 0},  // a rider in speed mode
      {7, 1, 0, 1, true, true, 0},    // a rider of a bomber aimed at the sea
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "carrier " << c.carrier_kind << " path " << c.path << " found " << c.found
                 << " speed " << c.speed << " aim on sea " << c.aim_on_sea);
    acting_carrier_kind = c.carrier_kind;
    path_clear = c.path;
    carrier_found = c.found;
    speed_mode = c.speed;
    aim_color = c.aim_on_sea ? 8 : 1;  // the opposite of the ground: it is read afresh
    show_reach = 1 - c.reach;
    aim_x = c.aim_on_sea ? 100 : 250;
    aim_y = c.aim_on_sea ? 50 : 140;
    draw_aim_pointer();
    EXPECT_EQ(pointer_shape, c.x_mark ? x_mark_shape : cursor_shape);
    EXPECT_EQ(show_reach, c.reach);
    EXPECT_EQ(aim_color, c.aim_on_sea ? 1 : 8);
    EXPECT_EQ(aim_allowed, c.aim_on_sea ? 0 : 1);
  }
}

TEST_F(AimPointerTest, TheCrossHairKeepsTheEmpireColourAtItsCentreAndTheXMarkPaintsIt) {
  path_clear = 1;
  aim_x = 250;  // on the land
  aim_y = 120;
  draw_aim_pointer();
  EXPECT_EQ(pixel(0, 250, 120), 4);
  EXPECT_EQ(in_colour(0, 2).size(), 12u);

  path_clear = 0;
  aim_x = 150;
  aim_y = 50;
  draw_aim_pointer();
  EXPECT_EQ(pixel(0, 150, 50), 4);
  EXPECT_EQ(pixel(0, 152, 52), 4);
  EXPECT_EQ(pixel(0, 153, 53), pixel(3, 153, 53));
}

TEST_F(AimPointerTest, AtTheSteeringLimitThePointerIsDoubledWithoutTheScaleAccumulating) {
  path_clear = 1;
  aim_x = 250;  // on the land
  aim_y = 120;
  steer_at_limit = 1;
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, "s8" + cursor_shape + "s4");
  EXPECT_EQ(pixel(0, 250, 114), 2);
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, "s8" + cursor_shape + "s4");
  steer_at_limit = 0;
  aim_x = 280;
  draw_aim_pointer();
  EXPECT_EQ(pointer_shape, cursor_shape);
  EXPECT_EQ(pixel(0, 280, 117), 2);
  EXPECT_EQ(pixel(0, 280, 116), pixel(3, 280, 116));  // back to one pixel a unit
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

// A ship's step over the east edge has no path walked, but the ground it ends on still decides
// the click, and so the mark.
TEST_F(AimPointerTest, AWrappedSeaAimIsMarkedByTheGroundItEndsOn) {
  work_on_page3();
  platform::draw_line(3, 135, 10, 145, 8, platform::LineKind::FilledBox);
  work_on_page0();
  struct Case {
    float y;
    bool x_mark;
  };
  for (const Case& c : {Case{140, true}, Case{160, false}}) {
    SCOPED_TRACE(c.y);
    act(1, kind::ship, 0, 630, c.y);
    aim_color = 1;  // as the last aim, short of the edge, left it
    velocity_x = 10;
    velocity_y = 0;
    set_aim_point();
    EXPECT_EQ(aim_x, 5);
    EXPECT_EQ(aim_wrapped, 1);
    EXPECT_EQ(path_clear, 1);
    EXPECT_EQ(pointer_shape, c.x_mark ? x_mark_shape : cursor_shape);
    EXPECT_EQ(show_reach, c.x_mark ? 0 : 1);
  }
}

}  // namespace
