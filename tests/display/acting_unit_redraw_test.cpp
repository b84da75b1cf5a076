// The acting unit while steered: left out of the work page, blinked onto the visible page.
#include <gtest/gtest.h>

#include <cmath>

#include "display/acting_unit_redraw.h"
#include "display/symbols.h"
#include "map_fixture.h"
#include "platform/errors.h"
#include "state/game_state.h"

namespace {

using game::units;
using testing_support::PixelSet;

class ActingUnitRedrawTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::define_symbols();
    game::empire_count = 2;
    game::empire_color(1) = 4;
    game::empire_color(2) = 13;
    game::pointer_shape = game::cursor_shape;
    game::kind_radius(1) = 16;
    act(1, 1, 2, 100, 200);
    game::aim_x = 120;
    game::aim_y = 200;
  }

  static void act(int empire, int kind, int number, float x, float y) {
    game::acting_empire = empire;
    game::acting_kind = kind;
    game::acting_number = number;
    game::acting_x = x;
    game::acting_y = y;
    units(empire, kind, number, game::unit_field::x) = x;
    units(empire, kind, number, game::unit_field::y) = y;
    units(empire, kind, number, game::unit_field::start_x) = x;
    units(empire, kind, number, game::unit_field::start_y) = y;
  }

  static PixelSet near(const PixelSet& set, int x, int y, int reach) {
    PixelSet out;
    for (auto [px, py] : set) {
      if (std::abs(px - x) <= reach && std::abs(py - y) <= reach) out.insert({px, py});
    }
    return out;
  }
};

TEST_F(ActingUnitRedrawTest, TheWorkPageHasThePointerAndTheVisiblePageAlsoTheUnit) {
  units(2, 1, 0, game::unit_field::x) = 300;
  units(2, 1, 0, game::unit_field::y) = 60;
  game::redraw_acting_unit();
  EXPECT_TRUE(near(drawn(1), 100, 200, 3).empty());
  EXPECT_EQ(near(in_colour(0, 4), 100, 200, 3).size(), 9u);
  // The cross-hair in colour 2 with the aim pixel in the empire's colour.
  EXPECT_EQ(near(in_colour(1, 2), 120, 200, 3).size(), 12u);
  EXPECT_EQ(pixel(1, 120, 200), 4);
  EXPECT_EQ(pixel(0, 120, 200), 4);
  // Other units are on both pages.
  EXPECT_EQ(pixel(1, 300, 60), 13);
  EXPECT_EQ(pixel(0, 300, 60), 13);
  EXPECT_EQ(game::selected_empire, 0);
  EXPECT_EQ(game::selected_kind, 0);
  EXPECT_EQ(game::selected_number, 0);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

TEST_F(ActingUnitRedrawTest, ShipIsBlackedOutAsVariantZeroThenDrawnWithItsLoad) {
  act(1, 2, 0, 100, 60);
  units(1, 2, 0, game::unit_field::load) = 2;
  game::acting_load = 0;
  game::redraw_acting_unit();
  EXPECT_EQ(game::acting_load, 2);
  // Variant 2 covers every pixel of variant 0: no black pixel is left.
  EXPECT_TRUE(near(in_colour(0, 0), 100, 60, 7).empty());
  EXPECT_EQ(near(in_colour(0, 4), 100, 60, 7).size(), 37u);
}

TEST_F(ActingUnitRedrawTest, OnlyAircraftKeepTheirHeadingAndLeaveTheAngleBehind) {
  act(1, 6, 0, 100, 60);
  game::acting_heading = 90;
  game::redraw_acting_unit();
  EXPECT_EQ(game::acting_heading, 0);
  EXPECT_EQ(platform::drawing_image().g.macro_angle, 0);

  act(1, 3, 0, 100, 60);
  game::acting_heading = 45;
  game::redraw_acting_unit();
  EXPECT_EQ(game::acting_heading, 45);
  EXPECT_EQ(platform::drawing_image().g.macro_angle, 45);
}

TEST_F(ActingUnitRedrawTest, ReachCircleOnlyWhenAskedAndNotInSpeedMode) {
  struct Case {
    float show_reach, speed_mode;
    bool circle;
  };
  for (const Case& c :
       {Case{1, 0, true}, Case{1, 1, false}, Case{0, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.show_reach) + " " + std::to_string(c.speed_mode));
    game::show_reach = c.show_reach;
    game::speed_mode = c.speed_mode;
    game::redraw_acting_unit();
    // The army's radius is 16: the circle passes 16 right and 16 above the aim point.
    for (int page : {0, 1}) {
      EXPECT_EQ(pixel(page, 136, 200) == 4, c.circle);
      EXPECT_EQ(pixel(page, 120, 184) == 4, c.circle);
    }
  }
}

TEST_F(ActingUnitRedrawTest, PausesScaleWithTheDelayUnit) {
  struct Case {
    float delay_unit;
    double seconds;
  };
  for (const Case& c :
       {Case{1, 0.050}, Case{2, 0.100}, Case{0.1f, 0.005}, Case{0, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.delay_unit);
    game::delay_unit = c.delay_unit;
    const double before = device.now();
    game::redraw_acting_unit();
    EXPECT_NEAR(device.now() - before, c.seconds, 0.002);
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

}  // namespace
