// The aim point: the unit's position plus the step, carried over the poles and the map's edges.
#include <gtest/gtest.h>

#include "display/zoom.h"
#include "movement/aiming.h"
#include "movement_fixture.h"

namespace {

using namespace game;

class AimPointTest : public movement_test::MovementTest {
 protected:
  // A sub at sea far from the land block, so the path and pointer play no part.
  void aim_from(float x, float y, float vx, float vy, float left = 0) {
    act(1, kind::sub, 0, x, y);
    velocity_x = vx;
    velocity_y = vy;
    view_left = left;
    set_aim_point();
  }
};

TEST_F(AimPointTest, TheStepIsCarriedOverThePolesAndTheEdgesOnce) {
  struct Case {
    float x, y, vx, vy, left;
    float aim_x, aim_y, pole, wrapped;
  };
  const float level13_at_300 = 300 - 638.0f / 14;  // about 254.43
  const float level2_at_20 = 20 - 638.0f / 3;      // about -192.67
  const Case cases[] = {
      {100, 100, 10, -5, 0, 110, 95, 0, 0},
      {100, 11, 0, -10, 0, 100, 1, 0, 0},         // row 1 is still on the map
      {100, 10, 0, -10, 0, 420, 0, 1, 1},         // row 0 is beyond the pole
      {100, 10.5f, 0, -10, 0, 420, -0.5f, 1, 1},  // mirrored once, left below 0
      {100, 340, 0, 10, 0, 100, 350, 0, 0},
      {100, 341, 0, 10, 0, 420, 349, 1, 1},
      {400, 10, 0, -20, 0, 85, 10, 1, 1},  // over the pole and then over the east edge
      {300, 20, 0, -30, 0, 620, 10, 1, 1},
      {627, 100, 10, 0, 0, 637, 100, 0, 0},
      {628, 100, 10, 0, 0, 3, 100, 0, 1},
      {12, 100, -10, 0, 0, 2, 100, 0, 0},
      {11, 100, -10, 0, 0, 638, 100, 0, 1},  // not folded back again
      {10, 100, -10, 0, 0, 637, 100, 0, 1},
      // Zoomed: the west fold stays at the map's edge however far east the window lies...
      {300, 100, -44, 0, level13_at_300, 256, 100, 0, 0},
      // ... and a window reaching past the west edge keeps its own bound.
      {20, 100, -30, 0, level2_at_20, -10, 100, 0, 0},
      {10, 100, -44, 0, -30, 603, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " by " << c.vx << "," << c.vy
                                    << " view_left " << c.left);
    pole_crossed = 1;
    aim_wrapped = 1;
    aim_from(c.x, c.y, c.vx, c.vy, c.left);
    EXPECT_EQ(aim_x, c.aim_x);
    EXPECT_EQ(aim_y, c.aim_y);
    EXPECT_EQ(pole_crossed, c.pole);
    EXPECT_EQ(aim_wrapped, c.wrapped);
  }
}

TEST_F(AimPointTest, AStepWestOfTheMapInAZoomedViewIsCommittedOnTheFarSide) {
  aim_from(20, 100, -30, 0, 20 - 638.0f / 3);
  commit_move();
  EXPECT_EQ(field(1, kind::sub, 0, unit_field::x), 630);
}

TEST_F(AimPointTest, ALongWestwardStepInAZoomedViewHasItsPathWalked) {
  // At the closest zooms a sub's top-speed step west is longer than half the window: it must
  // still be checked against the land it would cross, not thrown a world east.
  act(1, kind::sub, 0, 340, 140);
  zoom_level = 13;
  apply_zoom();
  velocity_x = -44;
  velocity_y = 0;
  set_aim_point();
  EXPECT_EQ(aim_x, 296);
  EXPECT_EQ(aim_wrapped, 0);
  EXPECT_EQ(path_clear, 0);
  EXPECT_EQ(aim_color, 8);
}

TEST_F(AimPointTest, PollAndAimSetsTheAimOnceFromTheLastPoll) {
  act(1, kind::army, 0, 250, 140);
  velocity_x = 5;  // left by an earlier pass: never used
  velocity_y = 5;
  move_pointer(420, 160);
  press(platform::kMouseLeft, true);
  device.mouse_move_at(1.0, 320, 60);
  device.mouse_button_at(2.0, 1, false);
  poll_pointer_and_aim();
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(velocity_x, 0);
  EXPECT_EQ(velocity_y, -19);
  EXPECT_EQ(aim_x, 250);
  EXPECT_EQ(aim_y, 121);
  // Only the last aim's pointer is on the visible page: nothing at the pressed position.
  EXPECT_EQ(pixel(0, 269, 137), pixel(3, 269, 137));
  EXPECT_EQ(pixel(0, 250, 118), 2);  // the cross-hair's upper arm
}

}  // namespace
