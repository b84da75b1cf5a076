// The pointer poll: the left click counted once on its release, the command bar's zone, and
// the step and headings the pointer steers by.
#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "platform/timing.h"
#include "turn/pointer.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using platform::kMouseLeft;
using platform::kMouseRight;
using turn_test::TurnTest;
using PointerPollTest = TurnTest;

TEST_F(PointerPollTest, AHeldLeftButtonIsOneClickReportedOnItsRelease) {
  move_to(320, 100);
  button(kMouseLeft, true);
  device.mouse_button_at(1.0, 1, false);
  poll_pointer();
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(button_held, 0);
  EXPECT_GE(device.now(), 1.0);  // it held on until the release
  EXPECT_GT(device.waits_in("the left button's release"), 0);
  poll_pointer();
  EXPECT_EQ(mouse_left, 0);
}

TEST_F(PointerPollTest, APressAndReleaseWithinOneReadIsOneClickWithoutAWait) {
  move_to(320, 100);
  button(kMouseLeft, true);
  button(kMouseLeft, false);
  poll_pointer();
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(button_held, 0);
  EXPECT_EQ(device.waits_in("the left button's release"), 0);
  EXPECT_LT(device.now(), 0.5);  // no nap for a release already read
  poll_pointer();
  EXPECT_EQ(mouse_left, 0);
}

// A press dragged across the map queues a record for every motion before its release, and a
// read takes 100 at a time: the poll reads on to the release without napping between reads.
TEST_F(PointerPollTest, AClickDraggedAcrossManyMotionsIsReadToItsReleaseWithoutANap) {
  for (int motions : {99, 150, 1000}) {
    SCOPED_TRACE(motions);
    const double start = device.now();
    move_to(320, 100);
    button(kMouseLeft, true);
    for (int i = 0; i < motions; ++i) move_to(320 + i % 50, 100);
    button(kMouseLeft, false);
    poll_pointer();
    EXPECT_EQ(mouse_left, 1);
    EXPECT_EQ(button_held, 0);
    EXPECT_LT(device.now() - start, 0.5);
  }
}

// A click made in a pause is the poll's once a key ends the pause, with changes of mode between or
// not: the window device puts the game's pointer back on its page point with each change, and the
// hand may have moved on first.
TEST_F(PointerPollTest, AClickMadeInAPauseIsReadWhenAKeyEndsItAcrossChangesOfMode) {
  struct Case {
    const char* what;
    int changes;
    int moved_to_x;
  };
  const Case cases[] = {
      {"no change of mode", 0, 290},
      {"one change", 1, 290},
      {"two changes", 2, 290},
      {"the hand moved on, then one change", 1, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    move_to(290, 175);
    poll_pointer();
    const double t = device.now();
    device.pause_at(t + 0.1);
    device.click_at(t + 0.3, 1);
    device.mouse_move_at(t + 0.4, c.moved_to_x, 175);
    for (int i = 0; i < c.changes; ++i)
      device.at(t + 0.5 + 0.2 * i, [&c] { platform::queue_mouse_place(c.moved_to_x, 175); });
    device.type_at(t + 1.5, "a");  // ends the pause, swallowed
    platform::delay_seconds(0.2);  // the pause halts the poll that follows
    poll_pointer();
    EXPECT_GE(device.now(), t + 1.5);
    EXPECT_EQ(mouse_left, 1);
    EXPECT_EQ(mouse_x, c.moved_to_x);
    EXPECT_EQ(mouse_y, 175);
    poll_pointer();
    EXPECT_EQ(mouse_left, 0);
  }
}

TEST_F(PointerPollTest, TheRightButtonIsReportedWhileHeldWithoutWaiting) {
  move_to(320, 100);
  button(kMouseRight, true);
  poll_pointer();
  EXPECT_EQ(mouse_right, 1);
  EXPECT_EQ(mouse_left, 0);
  button(kMouseRight, false);
  poll_pointer();
  EXPECT_EQ(mouse_right, 0);
}

TEST_F(PointerPollTest, TheBarIsEnteredOnlyBelowRow432) {
  move_to(100, 432);
  poll_pointer();
  EXPECT_EQ(in_bar, 0);
  EXPECT_TRUE(details("pointer").empty());

  move_to(100, 433);
  device.mouse_move_at(1.0, 100, 300);  // and back onto the map, which leaves the bar
  poll_pointer();
  EXPECT_EQ(in_bar, 0);
  EXPECT_EQ(details("pointer"), (std::vector<std::string>{"show", "hide"}));
}

TEST_F(PointerPollTest, InBarModeTheBarRunsWhereverThePointerIs) {
  in_bar = 1;
  move_to(100, 50);
  poll_pointer();
  EXPECT_EQ(in_bar, 0);
  EXPECT_EQ(details("pointer"), (std::vector<std::string>{"show", "hide"}));
  EXPECT_EQ(bar_choice, -1);
}

TEST_F(PointerPollTest, ALeftPressCarriedIntoTheBarIsTheBarsChoiceAndAClickToo) {
  move_to(300, 200);
  button(kMouseLeft, true);
  device.mouse_move_at(0.5, 300, 440);
  poll_pointer();
  EXPECT_EQ(bar_choice, 2);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(in_bar, 1);
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(button_held, 0);
}

TEST_F(PointerPollTest, InSpeedModeTheBarIsOutOfAction) {
  speed_mode = 1;
  bar_choice = 7;
  move_to(100, 440);
  button(kMouseRight, true);
  poll_pointer();
  EXPECT_EQ(in_bar, 1);
  EXPECT_EQ(bar_choice, 7);
  EXPECT_EQ(mouse_right, 1);  // the press reaches the order loop
  EXPECT_TRUE(details("pointer").empty());
  EXPECT_TRUE(details("tone").empty());
}

TEST_F(PointerPollTest, TheOffsetFromTheSteeringCentreIsClampedAndSteersTheStep) {
  struct Case {
    int x, y;
    float step;
    float vx, vy, at_limit, length;
  };
  const Case cases[] = {
      {320, 160, 20, 0, 0, 0, 0.1f},         {420, 160, 20, 19, 0, 0, 100.1f},
      {421, 160, 20, 19, 0, 1, 100.1f},      {370, 210, 20, 7, 7, 0, 70.81068f},
      {300, 100, 20, -1, -11, 0, 63.34555f}, {0, 0, 20, -14, -14, 1, 141.52136f},
      {330, 160, 20, 1, 0, 0, 10.1f},        {620, 160, 20, 19, 0, 1, 100.1f},
      {370, 210, 0, 0, 0, 0, 70.81068f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") at " << c.step);
    step_length = c.step;
    move_to(c.x, c.y);
    poll_pointer();
    EXPECT_EQ(velocity_x, c.vx);
    EXPECT_EQ(velocity_y, c.vy);
    EXPECT_EQ(steer_at_limit, c.at_limit);
    EXPECT_FLOAT_EQ(steer_length, c.length);
    EXPECT_EQ(steer_limit, 100);
    EXPECT_EQ(delta_x, steer_dx);
    EXPECT_EQ(delta_y, -steer_dy);
  }
}

// The step by offset and step length: weighted toward the larger offset, a dead zone near the
// centre, odd in each offset, and just short of a whole step at full deflection.
TEST_F(PointerPollTest, StepsByOffsetAndStepLength) {
  const float lengths[] = {20, 30, 40, 45, 60};
  struct Case {
    int dx, dy;
    int v[5][2];
  };
  const Case cases[] = {
      {0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {5, 0, {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}}},
      {6, 0, {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}}},
      {10, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {50, 0, {{9, 0}, {14, 0}, {19, 0}, {22, 0}, {29, 0}}},
      {100, 0, {{19, 0}, {29, 0}, {39, 0}, {44, 0}, {59, 0}}},
      {-100, 0, {{-19, 0}, {-29, 0}, {-39, 0}, {-44, 0}, {-59, 0}}},
      {0, -100, {{0, -19}, {0, -29}, {0, -39}, {0, -44}, {0, -59}}},
      {100, 100, {{14, 14}, {21, 21}, {28, 28}, {31, 31}, {42, 42}}},
      {-100, 100, {{-14, 14}, {-21, 21}, {-28, 28}, {-31, 31}, {-42, 42}}},
      {100, 50, {{17, 4}, {26, 6}, {35, 8}, {40, 10}, {53, 13}}},
      {-50, -100, {{-4, -17}, {-6, -26}, {-8, -35}, {-10, -40}, {-13, -53}}},
      {22, 100, {{0, 19}, {1, 29}, {1, 39}, {2, 43}, {2, 58}}},
      {23, 100, {{1, 19}, {1, 29}, {2, 38}, {2, 43}, {3, 58}}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ") at " << lengths[i]);
      step_length = lengths[i];
      move_to(320 + c.dx, 160 + c.dy);
      poll_pointer();
      EXPECT_EQ(velocity_x, c.v[i][0]);
      EXPECT_EQ(velocity_y, c.v[i][1]);
    }
  }
}

TEST_F(PointerPollTest, ThePollTurnsTheHeadingExceptOnTheCentresRow) {
  acting_heading = 90;
  heading_flipped = 90;
  move_to(320, 100);
  poll_pointer();
  EXPECT_EQ(acting_heading, 0);
  EXPECT_EQ(heading_flipped, 180);
  move_to(500, 160);
  poll_pointer();
  EXPECT_EQ(acting_heading, 0);
  EXPECT_EQ(heading_flipped, 180);
}

}  // namespace
