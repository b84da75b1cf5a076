// Back to the whole world from any view: page 3, the window, the wheel and the redrawn map.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display/map_redraw.h"
#include "display/symbols.h"
#include "display/view_reset.h"
#include "display/zoom.h"
#include "map_fixture.h"
#include "platform/graphics_macro.h"
#include "platform/pages.h"
#include "platform/text.h"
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

// What a reset leaves that a later drawing or copy could tell apart.
struct AfterReset {
  std::vector<uint8_t> pages[4];
  double cursor_x, cursor_y;
  platform::Real scale, angle;
  bool world;
  int drawing, visible;
  float wheel_count, zoom_level, msr_on;

  static AfterReset now() {
    AfterReset a;
    for (int p = 0; p < 4; ++p) a.pages[p] = platform::screen_page(p).pixels;
    const platform::GraphicsState& g = platform::drawing_image().g;
    a.cursor_x = g.cursor_x;
    a.cursor_y = g.cursor_y;
    a.scale = g.macro_scale;
    a.angle = g.macro_angle;
    a.world = g.world;
    a.drawing = platform::drawing_page_number();
    a.visible = platform::visible_page_number();
    a.wheel_count = game::wheel_count;
    a.zoom_level = game::zoom_level;
    a.msr_on = game::msr_on;
    return a;
  }
  bool operator==(const AfterReset&) const = default;
};

// A pass of a loop that resets the view each time prints its prompt on page 0, and may blink a
// symbol there (which moves the graphics cursor the map's symbols are drawn from) or change what
// the map shows. A reset again must leave exactly what a full reset leaves, and compose anew
// only when one of those changed.
TEST_F(ViewResetTest, AResetAgainLeavesWhatAFullResetLeaves) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool composes;
  };
  const Case cases[] = {
      {"only the prompt on page 0", [] {}, false},
      {"a symbol blinked on page 0",
       [] {
         platform::plot_pixel(400, 300, 5);
         platform::draw_graphics_macro("S8TA90R3");
       },
       true},
      {"a text on the clean map",
       [] {
         game::work_on_page2();
         platform::set_text_cursor(23, 30);
         platform::print_text("Awaiting", false);
         game::work_on_page0();
       },
       true},
      {"a unit off guard, the map redrawn",
       [] {
         game::units(1, 1, 5, game::unit_field::guard) = 0;
         game::redraw_map_display();
       },
       true},
      {"the background drawn on",
       [] {
         game::work_on_page3();
         platform::plot_pixel(300, 100, 6);
         game::work_on_page0();
       },
       true},
      // The graphics state stays as it was: only page 3's own change tells.
      {"the background copied again", [] { platform::copy_page(2, 3); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::units(1, 1, 4, game::unit_field::x) = 100;
    game::units(1, 1, 4, game::unit_field::y) = 200;
    game::units(1, 1, 5, game::unit_field::x) = 150;
    game::units(1, 1, 5, game::unit_field::y) = 220;
    game::units(1, 1, 5, game::unit_field::guard) = 1;
    game::cities(1, game::city_field::owner) = 1;
    const auto prompt = [] {
      platform::set_text_cursor(23, 52);
      platform::print_text("=>{SELECT}/{End}", false);
      game::wheel_count = 3;
      game::zoom_level = 3;
    };
    // The first reset composes; the graphics state it hands back may make the next compose too.
    game::ResetPages last;
    for (int n = 0; n < 3; ++n) {
      prompt();
      game::reset_view_again(last);
    }
    const auto pass = [&c, &prompt] {
      c.change();
      prompt();
    };
    pass();
    const uint64_t composed_before = platform::page_drawn_serial(1);
    game::reset_view_again(last);
    EXPECT_EQ(platform::page_drawn_serial(1) != composed_before, c.composes);
    const AfterReset again = AfterReset::now();
    pass();
    game::reset_view();
    EXPECT_TRUE(again == AfterReset::now());
  }
}

}  // namespace
