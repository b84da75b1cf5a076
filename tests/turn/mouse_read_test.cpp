// Reading the mouse queue: the last record's pointer and buttons, and the wheel's count with
// the zoom level and overlay it chooses.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "state/reset.h"
#include "turn/pointer.h"
#include "turn_fixture.h"

namespace {

using game::mouse_left;
using game::mouse_right;
using game::mouse_x;
using game::mouse_y;
using game::msr_on;
using game::read_mouse;
using game::wheel_count;
using game::zoom_level;
using platform::kMouseLeft;
using platform::kMouseRight;
using turn_test::TurnTest;
using MouseReadTest = TurnTest;

TEST_F(MouseReadTest, AReadWithNothingQueuedReportsTheLastRecordAgain) {
  move_to(200, 300);
  button(kMouseLeft, true);
  wheel_count = 3;
  read_mouse();
  read_mouse();
  EXPECT_EQ(mouse_x, 200);
  EXPECT_EQ(mouse_y, 300);
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(mouse_right, 0);
  EXPECT_EQ(wheel_count, 3);
  EXPECT_EQ(msr_on, 1);
  EXPECT_EQ(zoom_level, 2);
}

TEST_F(MouseReadTest, AReadTakesAtMostOneHundredRecords) {
  for (int i = 1; i <= 150; ++i) move_to(i, 10);
  read_mouse();
  EXPECT_EQ(mouse_x, 100);
  read_mouse();
  EXPECT_EQ(mouse_x, 150);
}

// A press met among the records of a read is down for that read, even when its release came
// in the same read; a button held from an earlier read reads as the last record has it.
TEST_F(MouseReadTest, APressMetInAReadIsDownForThatReadAndUpForTheNext) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint32_t, bool>> before;  // taken by a read of their own
    std::vector<std::pair<uint32_t, bool>> during;  // taken by the read under test
    float left, right;                              // as that read reports them
    bool release_read;
    float next_left, next_right;  // as the read after it reports them
  };
  const Case cases[] = {
      {"a quick left click", {}, {{kMouseLeft, true}, {kMouseLeft, false}}, 1, 0, true, 0, 0},
      {"a quick right click", {}, {{kMouseRight, true}, {kMouseRight, false}}, 0, 1, true, 0, 0},
      {"both quickly",
       {},
       {{kMouseLeft, true}, {kMouseRight, true}, {kMouseLeft, false}, {kMouseRight, false}},
       1,
       1,
       true,
       0,
       0},
      {"a click then a press held",
       {},
       {{kMouseLeft, true}, {kMouseLeft, false}, {kMouseLeft, true}},
       1,
       0,
       false,
       1,
       0},
      {"a press held", {}, {{kMouseLeft, true}}, 1, 0, false, 1, 0},
      {"the release of a press read before",
       {{kMouseLeft, true}},
       {{kMouseLeft, false}},
       0,
       0,
       false,
       0,
       0},
      {"a quick left click while the right is held",
       {{kMouseRight, true}},
       {{kMouseLeft, true}, {kMouseLeft, false}},
       1,
       1,
       true,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::reset_mouse();
    move_to(100, 100);
    for (auto [bit, down] : c.before) button(bit, down);
    read_mouse();
    for (auto [bit, down] : c.during) button(bit, down);
    move_to(120, 110);  // the pointer's position is still the last record's
    read_mouse();
    EXPECT_EQ(mouse_left, c.left);
    EXPECT_EQ(mouse_right, c.right);
    EXPECT_EQ(game::release_already_read(), c.release_read);
    EXPECT_EQ(mouse_x, 120);
    read_mouse();
    EXPECT_EQ(mouse_left, c.next_left);
    EXPECT_EQ(mouse_right, c.next_right);
    EXPECT_FALSE(game::release_already_read());
  }
}

// A game that ends just after a read met a quick press leaves no press for the next game in
// the same process: the reset at its start clears it with the rest of the input state.
TEST_F(MouseReadTest, TheNextGameStartsWithNoPressPending) {
  move_to(320, 200);
  button(kMouseLeft, true);
  button(kMouseRight, true);
  button(kMouseLeft, false);
  button(kMouseRight, false);
  read_mouse();
  ASSERT_TRUE(game::release_already_read());
  game::reset_all_variables();
  EXPECT_EQ(game::quick_left, 0);
  EXPECT_EQ(game::quick_right, 0);
  EXPECT_FALSE(game::release_already_read());
  game::poll_pointer();
  EXPECT_EQ(mouse_left, 0);
  EXPECT_EQ(mouse_right, 0);
  EXPECT_EQ(game::button_held, 0);
}

TEST_F(MouseReadTest, ButtonsReadAsHeldInTheLastRecord) {
  button(kMouseRight, true);
  read_mouse();
  EXPECT_EQ(mouse_right, 1);
  EXPECT_EQ(mouse_left, 0);
  button(kMouseRight, false);
  read_mouse();
  EXPECT_EQ(mouse_right, 0);
}

TEST_F(MouseReadTest, WheelNotchesCountOnceEachAndChooseZoomAndOverlay) {
  struct Case {
    float count_before;
    int ups, downs;
    float count, msr, zoom;
  };
  const Case cases[] = {
      {1, 1, 0, 2, 0, 2},  // after a view reset, one notch up
      {1, 2, 0, 3, 1, 2},  // and a second
      {0, 0, 1, 0, 0, 1},  // the count never goes below 0
      {3, 0, 2, 1, 1, 1},    {0, 5, 0, 5, 1, 3},
      {4, 0, 0, 4, 0, 3},    {2, 3, 3, 2, 0, 2},      // ups and downs cancel
      {26, 3, 0, 27, 1, 14},                          // the wheel stops at the closest zoom,
      {26, 2, 0, 26, 0, 14}, {20, 40, 0, 26, 0, 14},  // keeping the overlay's parity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count_before << " +" << c.ups << " -" << c.downs);
    read_mouse();  // drain
    wheel_count = c.count_before;
    for (int i = 0; i < c.ups; ++i) platform::queue_mouse_wheel(true);
    for (int i = 0; i < c.downs; ++i) platform::queue_mouse_wheel(false);
    read_mouse();
    EXPECT_EQ(wheel_count, c.count);
    EXPECT_EQ(msr_on, c.msr);
    EXPECT_EQ(zoom_level, c.zoom);
  }
}

TEST_F(MouseReadTest, ANotchSplitAcrossTwoReadsCountsOnce) {
  for (int i = 0; i < 99; ++i) move_to(i, 0);
  platform::queue_mouse_wheel(true);  // its first record is the hundredth taken
  wheel_count = 1;
  read_mouse();
  EXPECT_EQ(wheel_count, 2);
  read_mouse();
  EXPECT_EQ(wheel_count, 2);
}

}  // namespace
