// Back to the whole world from any view: page 3, the window, the wheel and the redrawn map.
#include <gtest/gtest.h>

#include "display/symbols.h"
#include "display/view_reset.h"
#include "display/zoom.h"
#include "map_fixture.h"
#include "state/game_state.h"

namespace {

class ViewResetTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::define_symbols();
    game::empire_count = 1;
    game::empire_color(1) = 13;
  }
};

TEST_F(ViewResetTest, FromAZoomTheWholeWorldComesBackWithEveryUnit) {
  game::units(1, 1, 4, game::unit_field::x) = 100;
  game::units(1, 1, 4, game::unit_field::y) = 200;
  game::zoom_level = 3;
  game::acting_x = 320;
  game::acting_y = 176;
  game::apply_zoom();
  game::wheel_count = 0;
  game::msr_on = 0;

  game::reset_view();
  EXPECT_EQ(platform::screen_page(3).pixels, platform::screen_page(2).pixels);
  EXPECT_FALSE(platform::drawing_image().g.world);
  EXPECT_EQ(pixel(0, 100, 200), 13);
  EXPECT_EQ(pixel(0, 101, 201), 13);
  EXPECT_EQ(game::wheel_count, 1);
  EXPECT_EQ(game::zoom_level, 1);
  EXPECT_EQ(game::msr_on, 1);
  EXPECT_EQ(game::view_left, 0);
  EXPECT_EQ(game::view_right, 639);
  EXPECT_EQ(game::applied_zoom, 1);
  EXPECT_EQ(game::view_top, 88.5f);
  EXPECT_EQ(game::view_bottom, 263.5f);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

TEST_F(ViewResetTest, OnlyWhatPageTwoHoldsReachesTheScreen) {
  for (int page : {0, 1, 2, 3}) {
    platform::screen_page(page).row(400)[10 + page] = static_cast<uint8_t>(40 + page);
  }
  game::reset_view();
  for (int page : {0, 1, 3}) EXPECT_NE(pixel(0, 10 + page, 400), 40 + page) << page;
  EXPECT_EQ(pixel(0, 12, 400), 42);
}

TEST_F(ViewResetTest, TwoResetsInARowLeaveWhatOneLeaves) {
  game::units(1, 1, 4, game::unit_field::x) = 100;
  game::units(1, 1, 4, game::unit_field::y) = 200;
  game::reset_view();
  const auto once = platform::screen_page(0).pixels;
  game::reset_view();
  EXPECT_EQ(platform::screen_page(0).pixels, once);
  EXPECT_EQ(pixel(0, 100, 200), 13);
}

}  // namespace
