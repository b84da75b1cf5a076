// The path check: one sample of the view's background at every whole pixel along the line.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "movement/aiming.h"
#include "movement_fixture.h"
#include "platform/pages.h"

namespace {

using namespace game;

class PathCheckTest : public movement_test::MovementTest {
 protected:
  // A ship at `from` aiming at `to`, unwrapped; land (its blocking colour) only where put.
  void line(float from_x, float from_y, float to_x, float to_y) {
    act(1, kind::ship, 0, from_x, from_y);
    aim_x = to_x;
    aim_y = to_y;
    aim_wrapped = 0;
  }
  static void land_at(int page, int x, int y) { platform::screen_page(page).row(y)[x] = 8; }
  // The verdict on the line just set with one pixel of the background turned to land.
  static float clear_with_land_at(int x, int y) {
    uint8_t& cell = platform::screen_page(3).row(y)[x];
    const uint8_t was = cell;
    cell = 8;
    check_path();
    cell = was;
    return path_clear;
  }
};

TEST_F(PathCheckTest, EveryWholePixelOfDistanceIsSampledAndNoOther) {
  using Pixels = std::vector<std::pair<int, int>>;
  struct Case {
    float to_x, to_y;
    float samples;
    Pixels sampled, passed_by;
  };
  const Case cases[] = {
      {103,
       104,
       5,
       {{101, 101}, {101, 102}, {102, 102}, {102, 103}, {103, 104}},
       {{100, 100}, {102, 101}, {103, 103}}},
      {119, 100, 19, {{101, 100}, {110, 100}, {119, 100}}, {{100, 100}, {120, 100}}},
      {112, 114, 18, {{107, 108}, {112, 114}}, {{100, 100}}},
      {101, 100, 1, {{101, 100}}, {{100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.to_x << "," << c.to_y);
    line(100, 100, c.to_x, c.to_y);
    check_path();
    EXPECT_EQ(path_clear, 1);
    EXPECT_EQ(path_step, c.samples + 1);  // the counter ends one past the last sample
    for (auto [x, y] : c.sampled) EXPECT_EQ(clear_with_land_at(x, y), 0) << x << "," << y;
    for (auto [x, y] : c.passed_by) EXPECT_EQ(clear_with_land_at(x, y), 1) << x << "," << y;
  }
}

TEST_F(PathCheckTest, OneBlockingSampleIsEnoughAndLaterClearOnesDoNotUndoIt) {
  land_at(3, 101, 100);
  line(100, 100, 119, 100);
  check_path();
  EXPECT_EQ(path_clear, 0);
  EXPECT_EQ(path_step, 20);  // the walk goes on to the end
  EXPECT_EQ(aim_color, 1);
}

TEST_F(PathCheckTest, ALineShorterThanAPixelIsClearWithoutASample) {
  land_at(3, 100, 100);
  land_at(3, 101, 101);
  line(100, 100, 100.5f, 100.5f);
  path_step = -3;
  check_path();
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(path_step, -3);
  EXPECT_EQ(dir_x, 0.5f);  // the difference, not made a unit vector
  EXPECT_EQ(dir_y, 0.5f);
  EXPECT_NEAR(dir_length, 0.7071f, 1e-4);
  EXPECT_EQ(aim_color, 8);  // the aim point's pixel, read all the same

  line(100, 100, 100, 100);
  check_path();
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(dir_length, 0);
}

TEST_F(PathCheckTest, ASeaUnitsWrappedAimIsClearWithoutALook) {
  line(630, 140, 250, 140);  // straight across the land block
  aim_wrapped = 1;
  aim_color = 99;
  dir_x = 7;
  dir_length = 9;
  work_on_page1();
  check_path();
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(aim_color, 99);
  EXPECT_EQ(dir_x, 7);
  EXPECT_EQ(dir_length, 9);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

TEST_F(PathCheckTest, AnArmysWrappedAimIsWalkedBackAcrossTheMap) {
  act(1, kind::army, 0, 630, 140);
  aim_x = 7;  // twelve pixels east, over the edge
  aim_y = 140;
  aim_wrapped = 1;
  check_path();
  EXPECT_EQ(path_step, 624);
  EXPECT_EQ(path_clear, 0);  // the sea on the way back
}

TEST_F(PathCheckTest, OnlyTheBackgroundCountsAndPageZeroIsSelectedAfterwards) {
  land_at(0, 110, 100);  // drawn over the sea on the visible and work pages only
  land_at(1, 111, 100);
  line(100, 100, 119, 100);
  work_on_page1();
  check_path();
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);

  line(630, 340, 660, 360);  // samples beyond the map area read -1 and never block
  check_path();
  EXPECT_EQ(path_clear, 1);
}

}  // namespace
