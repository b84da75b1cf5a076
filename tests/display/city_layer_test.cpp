// The city layer: every city's cross, an owned city's order symbol and the order's progress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/city_layer.h"
#include "display/number_glyphs.h"
#include "display/symbols.h"
#include "map_fixture.h"
#include "platform/graphics_macro.h"
#include "state/game_state.h"

namespace {

using testing_support::Pixel;
using testing_support::PixelSet;

class CityLayerTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::define_symbols();
    game::empire_color(1) = 4;
    game::empire_color(2) = 13;
    game::city_count = 1;
  }

  static void city(int c, float owner, float x, float y, float kind = 0, float progress = 0,
                   float required = 0) {
    game::cities(c, game::city_field::owner) = owner;
    game::cities(c, game::city_field::x) = x;
    game::cities(c, game::city_field::y) = y;
    game::cities(c, game::city_field::order_kind) = kind;
    game::cities(c, game::city_field::progress) = progress;
    game::cities(c, game::city_field::required) = required;
  }

  static PixelSet relative(const PixelSet& set, int x, int y) {
    PixelSet out;
    for (auto [px, py] : set) out.insert({px - x, py - y});
    return out;
  }

  // What a macro draws from (x, y) on a clean copy of the background, relative to (x, y).
  static PixelSet shape_alone(const std::string& macro, int x, int y, int colour) {
    platform::copy_page(3, 0);
    platform::plot_pixel(x, y, colour);
    platform::draw_graphics_macro("Ta0s4" + macro);
    return relative(drawn(0), x, y);
  }
};

TEST_F(CityLayerTest, NeutralCityShowsItsDotAndSmallCrossOnly) {
  city(1, 0, 100, 200);
  game::redraw_city_layer();
  EXPECT_EQ(relative(drawn(0), 100, 200), (PixelSet{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}));
  EXPECT_EQ(in_colour(0, 2).size(), 5u);
  EXPECT_EQ(drawn(1), drawn(0));
}

TEST_F(CityLayerTest, OwnedCityShowsTheKindOnOrderAsTheUnitWillBeMade) {
  struct Case {
    float kind;
    int shape_kind, variant;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {4, 4, 2},
                        {7, 7, 4}, {8, 8, 0}, {9, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("order kind " + std::to_string(c.kind));
    city(1, 1, 100, 200, c.kind);
    game::redraw_city_layer();
    const PixelSet layer = relative(drawn(0), 100, 200);
    PixelSet expected = shape_alone(game::kind_shape(c.shape_kind, c.variant), 100, 200, 4);
    for (Pixel p : {Pixel{0, -1}, Pixel{1, 0}, Pixel{0, 1}, Pixel{-1, 0}}) expected.insert(p);
    EXPECT_EQ(layer, expected);
  }
}

TEST_F(CityLayerTest, RunningOrderShowsItsPercentageBesideTheSymbol) {
  struct Case {
    float progress, required;
    float percent;
    const char* digits;
  };
  for (const Case& c :
       {Case{0, 2, 0, "0"}, Case{1, 2, 50, "50"}, Case{0, 1, 0, "0"}, Case{3, 2, 150, "150"}}) {
    SCOPED_TRACE(c.digits);
    city(1, 1, 100, 200, 1, c.progress, c.required);
    game::redraw_city_layer();
    EXPECT_EQ(game::try_count, c.percent);
    EXPECT_EQ(game::work_text, c.digits);
    EXPECT_EQ(game::probe_number, std::string(c.digits).size() + 1);
  }
}

TEST_F(CityLayerTest, DigitColumnsFollowTheParityOfTheFirstCell) {
  // An army ends on the city, so the first cell starts 4 right of and 4 above it.
  for (auto [x, left, right] : {std::tuple{100, 106, 108}, std::tuple{101, 106, 110}}) {
    SCOPED_TRACE(x);
    city(1, 1, x, 200, 1, 0, 2);
    game::redraw_city_layer();
    PixelSet digit;
    for (auto [px, py] : in_colour(0, 4)) {
      if (px >= x + 4) digit.insert({px, py});
    }
    PixelSet box;
    for (int px = left; px <= right; ++px) box.insert({px, 190}), box.insert({px, 196});
    for (int py = 190; py <= 196; ++py) box.insert({left, py}), box.insert({right, py});
    EXPECT_EQ(digit, box);
  }
}

TEST_F(CityLayerTest, ShipOrderMovesTheDigitsUpWithItsEndPoint) {
  city(1, 1, 100, 200, 2, 0, 2);
  game::redraw_city_layer();
  // The ship's symbol ends 1 above the city: the 0's box spans rows 189 to 195.
  EXPECT_EQ(pixel(0, 106, 189), 4);
  EXPECT_EQ(pixel(0, 106, 195), 4);
  EXPECT_NE(pixel(0, 106, 196), 4);
}

TEST_F(CityLayerTest, NeutralCityWithOrderFieldsStillShowsItsNumber) {
  city(1, 0, 100, 200, 0, 1, 2);
  game::redraw_city_layer();
  EXPECT_EQ(game::work_text, "50");
  // From the city point itself, in the neutral colour.
  EXPECT_EQ(pixel(0, 106, 190), 2);
}

TEST_F(CityLayerTest, NoCitiesLeavesThePlainBackgroundOnPageZero) {
  game::city_count = 0;
  platform::plot_pixel(40, 40, 9);  // a mark on page 0 that the layer wipes
  game::redraw_city_layer();
  EXPECT_TRUE(drawn(0).empty());
  EXPECT_EQ(game::victim_number, 1);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

TEST_F(CityLayerTest, EndsOnPageZeroInPlainColoursAtScaleFourAndAngleZero) {
  game::city_count = 2;
  city(1, 1, 100, 200, 7, 1, 2);
  city(2, 2, 300, 60, 4, 0, 2);
  game::work_on_page5_show5();
  platform::draw_graphics_macro("s12ta45");
  game::redraw_city_layer();
  const platform::Image& page = platform::drawing_image();
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  EXPECT_EQ(page.pen, 15);
  EXPECT_EQ(page.foreground, 15);
  EXPECT_EQ(page.g.macro_scale, 1);
  EXPECT_EQ(page.g.macro_angle, 0);
  EXPECT_EQ(game::victim_number, 3);
  EXPECT_EQ(game::victim_empire, 2);
  EXPECT_EQ(game::victim_kind, 4);
  EXPECT_EQ(game::probe_number, 2);  // the last city's single digit, plus one
}

class NumberGlyphsTest : public CityLayerTest {
 protected:
  // Draws try_count from (x, y) in empire 1's colour; returns the cursor's end offset.
  Pixel draw_at(float value, int x = 100, int y = 200) {
    platform::copy_page(3, 0);
    game::victim_empire = 1;
    game::try_count = value;
    platform::plot_pixel(x, y, 15);
    platform::draw_graphics_macro("s4ta0");
    game::draw_number_glyphs();
    const auto& g = platform::drawing_image().g;
    return {static_cast<int>(std::lround(static_cast<double>(g.cursor_x))) - x,
            static_cast<int>(std::lround(static_cast<double>(g.cursor_y))) - y};
  }
};

TEST_F(NumberGlyphsTest, DigitsAdvanceSixPixelsFromFourRightAndFourUp) {
  struct Case {
    float value;
    const char* digits;
    int end_x;
  };
  for (const Case& c : {Case{0, "0", 10}, Case{50, "50", 16}, Case{100, "100", 22},
                        Case{-5, "5", 10}, Case{2.5f, "2", 10}, Case{3.5f, "4", 10}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(draw_at(c.value), Pixel(c.end_x, -4));
    EXPECT_EQ(game::work_text, c.digits);
    EXPECT_EQ(game::digit_count, std::string(c.digits).size());
    EXPECT_EQ(game::digit_value, c.digits[std::string(c.digits).size() - 1] - '0');
    EXPECT_EQ(platform::drawing_image().pen, 4);
    EXPECT_EQ(platform::drawing_image().g.macro_scale, 1);
  }
}

TEST_F(NumberGlyphsTest, ElevenShowsTwoStrokesOneCellApart) {
  draw_at(11);
  PixelSet columns;
  for (auto [x, y] : in_colour(0, 4)) columns.insert({x, 0});
  // Entry column 104: each 1 stands on its cell's column 3, 4.5 pixels in, rounded to even.
  EXPECT_EQ(columns, (PixelSet{{108, 0}, {114, 0}}));
}

}  // namespace
