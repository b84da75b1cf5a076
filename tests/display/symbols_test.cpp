// The map's vector symbols drawn on a blank page: which pixels each lights and where it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/symbols.h"
#include "map_fixture.h"
#include "platform/graphics_macro.h"
#include "state/game_state.h"

namespace {

using testing_support::Pixel;
using testing_support::PixelSet;

// Runs the symbol strings through the graphics macro interpreter on page 0 and compares the lit
// pixels, and often the final cursor, pen or scale, with shapes built from straight lines. draw()
// plots a start pixel at this fixed position, runs the macro and returns the pixels relative to
// it; line() and join() build the expected sets. Copying page 3 over page 0 blanks it between
// symbols. Scale, angle and colour carry over from one macro to the next, so strings that change
// scale or angle for a check set them back at the end.
constexpr int kX = 100, kY = 100;

class SymbolsTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Runs after the base set-up and before the test body, which reads the shapes through
    // kind_shape, digit_shape and the shape globals.
    game::define_symbols();
  }

  // Draws `macro` from (kX, kY) on page 0 after plotting the position in colour 15, and returns
  // the lit pixels relative to the position (x right, y down).
  PixelSet draw(const std::string& macro) {
    // The plotted pixel is lit too, so (0, 0) is in the result even when the macro never touches
    // it. That is why several expected sets add {0, 0}.
    platform::plot_pixel(kX, kY, 15);
    platform::draw_graphics_macro(macro);
    PixelSet out;
    // Collects what is lit on the whole page, not just this macro's pixels, so a second symbol in
    // the same test needs a blanked page first.
    for (auto [x, y] : drawn(0)) out.insert({x - kX, y - kY});
    return out;
  }

  // The interpreter's position is not held as whole numbers, so it is rounded to the nearest pixel
  // before the start position is taken off.
  static Pixel cursor() {
    const auto& g = platform::drawing_image().g;
    return {static_cast<int>(std::lround(static_cast<double>(g.cursor_x))) - kX,
            static_cast<int>(std::lround(static_cast<double>(g.cursor_y))) - kY};
  }
};

// Every point of the straight or diagonal line between two pixels, both included.
PixelSet line(Pixel a, Pixel b) {
  PixelSet out;
  // The longer of the two distances sets the number of steps, which gives exact pixels only for
  // level, upright and 45-degree lines. From (0, -2) to (0, 2) there are 4 steps and 5 pixels.
  // Equal ends give 0 steps, and the conditions below then avoid dividing by zero and yield the
  // single pixel.
  const int steps = std::max(std::abs(b.first - a.first), std::abs(b.second - a.second));
  for (int i = 0; i <= steps; ++i) {
    const int dx = steps ? (b.first - a.first) * i / steps : 0;
    const int dy = steps ? (b.second - a.second) * i / steps : 0;
    out.insert({a.first + dx, a.second + dy});
  }
  return out;
}

// The result is a set, so a pixel shared by two parts, such as a corner where two lines meet,
// counts once.
PixelSet join(std::initializer_list<PixelSet> parts) {
  PixelSet out;
  for (const auto& p : parts) out.insert(p.begin(), p.end());
  return out;
}

// Heights here count upward while pixel rows count downward, so the test negates them. The lit
// count includes the start pixel that draw() plots.
struct ShapeCase {
  int kind, variant;
  int left, right;  // dx extent
  int down, up;     // dy extent, dy counting upward
  int lit;
  Pixel end;  // (dx, dy upward)
};

// Example: kind 2 variant 0 lights 29 pixels and variant 1 lights 33 within the same extent, so
// the load adds four pixels inside the outline. Kind 5 has no variant 5, so its rows go from 4 to
// 6.
const ShapeCase kShapes[] = {
    {0, 0, -2, 2, -2, 2, 9, {0, 0}},    {1, 0, -1, 1, -1, 1, 9, {0, 0}},
    {2, 0, -6, 6, -1, 3, 29, {0, 1}},   {2, 1, -6, 6, -1, 3, 33, {0, 1}},
    {2, 2, -6, 6, -1, 3, 37, {1, 0}},   {3, 0, -3, 3, -3, 2, 12, {0, 2}},
    {4, 0, -4, 4, -5, 2, 16, {0, 0}},   {4, 1, -4, 4, -5, 2, 20, {0, -1}},
    {4, 2, -4, 4, -5, 2, 22, {0, -2}},  {5, 0, -8, 8, -3, 3, 41, {0, -2}},
    {5, 1, -8, 8, -3, 3, 47, {0, -1}},  {5, 2, -8, 8, -3, 3, 53, {0, -2}},
    {5, 3, -8, 8, -3, 3, 51, {0, -1}},  {5, 4, -8, 8, -3, 3, 57, {0, -2}},
    {5, 6, -8, 8, -3, 3, 61, {0, -2}},  {6, 0, -4, 4, -1, 2, 22, {-1, 1}},
    {7, 0, -5, 5, -3, 3, 13, {0, 2}},   {7, 1, -5, 5, -4, 3, 18, {0, -3}},
    {7, 2, -5, 5, -4, 3, 24, {0, -3}},  {7, 3, -5, 5, -4, 3, 32, {0, -3}},
    {7, 4, -5, 5, -4, 3, 36, {-3, -2}}, {7, 5, -4, 4, -4, 4, 19, {0, 4}},
    {8, 0, -3, 3, -4, 3, 20, {0, 0}},   {8, 1, -2, 2, -2, 2, 13, {0, 0}},
    {9, 0, -6, 6, -1, 2, 31, {1, 0}},
};

TEST_F(SymbolsTest, EveryUnitShapeLightsItsPixelsAndEndsWhereTheMapRelies) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant));
    platform::copy_page(3, 0);
    // Back to scale 4, where one unit is one pixel, and to angle 0, so that nothing left by the
    // shape before can change this one.
    platform::draw_graphics_macro("s4ta0");
    const PixelSet lit = draw(game::kind_shape(c.kind, c.variant));
    EXPECT_EQ(static_cast<int>(lit.size()), c.lit);
    // Start values far outside any of the shapes, so the first lit pixel replaces all four.
    int left = 99, right = -99, top = 99, bottom = -99;
    for (auto [x, y] : lit) {
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    // The lowest pixel has the largest y, so a shape that reaches y = 3 has a downward extent of
    // -3.
    EXPECT_EQ(-bottom, c.down);
    EXPECT_EQ(-top, c.up);
    EXPECT_EQ(cursor(), Pixel(c.end.first, -c.end.second));
  }
}

TEST_F(SymbolsTest, LoadedVariantsCoverTheEmptyOneAndOnlyTheListedCellsAreFilled) {
  const std::pair<Pixel, Pixel> extensions[] = {
      {{2, 0}, {2, 1}}, {{2, 1}, {2, 2}}, {{4, 0}, {4, 1}}, {{4, 1}, {4, 2}}, {{5, 0}, {5, 1}},
      {{5, 1}, {5, 2}}, {{5, 0}, {5, 3}}, {{5, 3}, {5, 4}}, {{5, 0}, {5, 6}}, {{7, 0}, {7, 1}},
      {{7, 1}, {7, 2}}, {{7, 2}, {7, 3}}, {{7, 3}, {7, 4}}};
  for (auto [base, more] : extensions) {
    const std::string& lower = game::kind_shape(base.first, base.second);
    // rfind from position 0 returns 0 only if the longer string begins with the shorter one, so
    // the loaded shape first draws everything the lighter one does. Kind 5 variants 3 and 6 are
    // checked against the empty carrier's string, not against variant 2.
    EXPECT_EQ(game::kind_shape(more.first, more.second).rfind(lower, 0), 0u)
        << more.first << "," << more.second;
  }
  int filled = 0;
  for (int k = 0; k <= 10; ++k) {
    for (int v = 0; v <= 10; ++v) filled += !game::kind_shape(k, v).empty();
  }
  // Of the 121 cells in the table, 25 hold a shape, the same number as the rows in kShapes; a new
  // shape has to be added to both.
  EXPECT_EQ(filled, 25);
  EXPECT_TRUE(game::kind_shape(5, 5).empty());
  // At scale 8 a unit is two pixels, and the n before each stroke returns to the centre, so four
  // arms of two pixels and the centre make the 9 lit pixels listed above. The closing s4 restores
  // the scale for whatever is drawn next.
  EXPECT_EQ(game::kind_shape(0, 0), "s8nu1nr1nd1nl1s4");
}

TEST_F(SymbolsTest, ShipArmiesFillTheBlocksBesideTheMast) {
  const PixelSet empty = draw(game::kind_shape(2, 0));
  platform::copy_page(3, 0);
  const PixelSet one = draw(game::kind_shape(2, 1));
  platform::copy_page(3, 0);
  const PixelSet two = draw(game::kind_shape(2, 2));
  PixelSet first_army, second_army;
  // set_difference needs both ranges sorted, which the sets guarantee. The first army is what
  // variant 1 adds to the empty ship, the second what variant 2 adds to variant 1.
  std::set_difference(one.begin(), one.end(), empty.begin(), empty.end(),
                      std::inserter(first_army, first_army.end()));
  std::set_difference(two.begin(), two.end(), one.begin(), one.end(),
                      std::inserter(second_army, second_army.end()));
  // dx -2..-1 and +1..+2 at dy 0..+1 (y down: 0..-1), less what the bare ship already lit.
  for (auto [x, y] : first_army) {
    EXPECT_TRUE(x >= -2 && x <= -1 && y >= -1 && y <= 0) << x << "," << y;
  }
  for (auto [x, y] : second_army) {
    EXPECT_TRUE(x >= 1 && x <= 2 && y >= -1 && y <= 0) << x << "," << y;
  }
  // Each allowed block is two by two pixels, so four pixels that all lie inside it fill it
  // completely.
  EXPECT_EQ(first_army.size(), 4u);
  EXPECT_EQ(second_army.size(), 4u);
}

TEST_F(SymbolsTest, CarrierLoadsShowTheirAircraftBlocks) {
  // Draws one load on a blanked page and keeps one row of it. The centre column is left out, so
  // only the pixels to the left and right are compared.
  auto block_row = [&](int variant) {
    platform::copy_page(3, 0);
    PixelSet row;
    for (auto [x, y] : draw(game::kind_shape(5, variant))) {
      if (y == 1 && x != 0) row.insert({x, y});  // dy -1: the row under the deck
    }
    return row;
  };
  const PixelSet bare = block_row(0);
  // Takes away what the empty carrier lights in the same row, leaving the pixels that the load
  // itself adds.
  auto blocks = [&](int variant) {
    PixelSet out;
    for (const Pixel& p : block_row(variant)) {
      if (!bare.count(p)) out.insert(p);
    }
    return out;
  };
  // Variant 2 adds three pixels on each side, variant 4 widens the left block to five, and variant
  // 6 widens the right one as well.
  EXPECT_EQ(blocks(2), join({line({-3, 1}, {-1, 1}), line({1, 1}, {3, 1})}));
  EXPECT_EQ(blocks(4), join({line({-5, 1}, {-1, 1}), line({1, 1}, {3, 1})}));
  EXPECT_EQ(blocks(6), join({line({-5, 1}, {-1, 1}), line({1, 1}, {5, 1})}));
}

TEST_F(SymbolsTest, MarkersAtScaleFourAndEight) {
  const PixelSet plus4 = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  EXPECT_EQ(draw(game::cross_shape), plus4);
  platform::copy_page(3, 0);
  // Doubling the scale makes each arm two pixels long instead of one. The s4 at the end keeps the
  // next symbols at normal size.
  EXPECT_EQ(draw("s8" + game::cross_shape + "s4"),
            join({line({0, -2}, {0, 2}), line({-2, 0}, {2, 0})}));

  platform::copy_page(3, 0);
  const PixelSet hair = draw(game::cursor_shape);
  const PixelSet arms = join(
      {line({0, -1}, {0, -3}), line({1, 0}, {3, 0}), line({0, 1}, {0, 3}), line({-1, 0}, {-3, 0})});
  // The cross-hair sets its own colour, 2. Four arms of three pixels make 12, and an equal count
  // shows that nothing else was drawn in that colour.
  EXPECT_EQ(in_colour(0, 2).size(), arms.size());
  for (const Pixel& p : arms) EXPECT_EQ(pixel(0, kX + p.first, kY + p.second), 2);
  // The aim pixel keeps the colour plotted under the cross-hair.
  EXPECT_EQ(pixel(0, kX, kY), 15);
  EXPECT_EQ(hair, join({arms, {{0, 0}}}));
  EXPECT_EQ(cursor(), Pixel(-1, 0));
  EXPECT_EQ(platform::drawing_image().pen, 2);

  platform::copy_page(3, 0);
  const PixelSet x4 = draw(game::x_mark_shape);
  EXPECT_EQ(x4, join({line({-2, -2}, {2, 2}), line({-2, 2}, {2, -2})}));
  // Unlike the cross-hair, the X paints over the centre: its colour 4 replaces the plotted 15.
  EXPECT_EQ(pixel(0, kX, kY), 4);

  platform::copy_page(3, 0);
  draw("s8" + game::x_mark_shape + "s4");
  // At scale 8 each of the four arms is four pixels long, and with the shared centre that makes 4
  // * 4 + 1 = 17.
  EXPECT_EQ(in_colour(0, 4).size(), 17u);

  platform::copy_page(3, 0);
  const PixelSet hair8 = draw("s8" + game::cursor_shape + "s4");
  // The diamond shows, open on its up-left side; the centre's neighbours stay untouched.
  for (Pixel p : {Pixel{1, -1}, Pixel{1, 1}, Pixel{-1, 1}}) EXPECT_TRUE(hair8.count(p));
  for (Pixel p : {Pixel{-1, -1}, Pixel{0, -1}, Pixel{1, 0}, Pixel{0, 1}, Pixel{-1, 0}}) {
    EXPECT_FALSE(hair8.count(p));
  }
}

// The computer player's danger mark: a 5 by 5 outline round the city's dot, drawn in the dot's
// colour, the 3 by 3 inside left alone.
TEST_F(SymbolsTest, DangerSquareOutlinesThePointAndEndsAtItsTopRightCorner) {
  const PixelSet square = draw(game::square_shape);
  const PixelSet outline = join({line({2, -2}, {2, 2}), line({2, 2}, {-2, 2}),
                                 line({-2, 2}, {-2, -2}), line({-2, -2}, {2, -2})});
  // Four sides of five pixels share four corners, so 20 - 4 = 16 pixels remain.
  EXPECT_EQ(outline.size(), 16u);
  EXPECT_EQ(square, join({outline, {{0, 0}}}));
  EXPECT_EQ(cursor(), Pixel(2, -2));
}

TEST_F(SymbolsTest, TargetRingIsAnOctagonAtItsOwnScale) {
  // Sets a different scale beforehand, so the ring comes out at the expected size only if its
  // string sets a scale itself. The last check wants the scale back at 1, the one that s4 gives.
  platform::draw_graphics_macro("s12");
  const PixelSet ring = draw(game::ring_shape);
  const Pixel corners[] = {{-6, -14}, {6, -14}, {14, -6},  {14, 6},  {6, 14},
                           {-6, 14},  {-14, 6}, {-14, -6}, {-6, -14}};
  PixelSet outline;
  // The first corner is repeated at the end of the list, so eight lines between neighbouring
  // entries close the ring. They are level, upright or diagonal, as line() requires.
  for (int i = 0; i + 1 < 9; ++i) outline = join({outline, line(corners[i], corners[i + 1])});
  EXPECT_EQ(ring, join({outline, {{0, 0}}}));
  EXPECT_EQ(cursor(), Pixel(0, -14));
  EXPECT_EQ(platform::drawing_image().g.macro_scale, 1);
}

TEST_F(SymbolsTest, FighterTurnsCounterClockwiseWithItsHeading) {
  // Unturned, the nose points up at (0, -2) and the rear corners lie at (-3, 3) and (3, 3). A
  // quarter turn counterclockwise takes the nose to (-2, 0) and the corners to (3, 3) and (3, -3).
  // The closing ta0 keeps the turn from reaching later macros.
  const PixelSet west = draw("ta90" + game::kind_shape(3, 0) + "ta0");
  EXPECT_TRUE(west.count({-2, 0}));
  EXPECT_TRUE(west.count({3, -3}));
  EXPECT_TRUE(west.count({3, 3}));
  platform::copy_page(3, 0);
  const PixelSet south = draw("ta180" + game::kind_shape(3, 0) + "ta0");
  EXPECT_TRUE(south.count({0, 2}));
  EXPECT_TRUE(south.count({3, -3}));
  EXPECT_TRUE(south.count({-3, -3}));
}

// The seven segments, at scale 4: columns 1 and 3, rows 0, 2 and 4 above the baseline.
enum Segment { kTop, kMiddle, kBottom, kUpperLeft, kLowerLeft, kUpperRight, kLowerRight };

// Neighbouring segments share their end pixels, and rows above the baseline have negative y.
PixelSet segment_pixels(Segment s) {
  switch (s) {
    case kTop:
      return line({1, -4}, {3, -4});
    case kMiddle:
      return line({1, -2}, {3, -2});
    case kBottom:
      return line({1, 0}, {3, 0});
    case kUpperLeft:
      return line({1, -2}, {1, -4});
    case kLowerLeft:
      return line({1, 0}, {1, -2});
    case kUpperRight:
      return line({3, -2}, {3, -4});
    case kLowerRight:
      return line({3, 0}, {3, -2});
  }
  return {};
}

TEST_F(SymbolsTest, DigitGlyphsDrawTheirSegmentsAndAdvanceFourUnits) {
  // The position in the list is the digit. Digit 1 has the two right-hand segments, which share a
  // pixel and so light five in column 3, plus the entry point.
  const std::vector<std::vector<Segment>> segments = {
      {kTop, kBottom, kUpperLeft, kLowerLeft, kUpperRight, kLowerRight},
      {kUpperRight, kLowerRight},
      {kTop, kUpperRight, kMiddle, kLowerLeft, kBottom},
      {kTop, kMiddle, kBottom, kUpperRight, kLowerRight},
      {kUpperLeft, kMiddle, kUpperRight, kLowerRight},
      {kTop, kUpperLeft, kMiddle, kLowerRight, kBottom},
      {kTop, kUpperLeft, kLowerLeft, kMiddle, kLowerRight, kBottom},
      {kTop, kUpperRight, kLowerRight},
      {kTop, kMiddle, kBottom, kUpperLeft, kLowerLeft, kUpperRight, kLowerRight},
      {kTop, kUpperLeft, kMiddle, kUpperRight, kLowerRight},
  };
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    platform::copy_page(3, 0);
    PixelSet expected = {{0, 0}};  // the plotted entry point
    for (Segment s : segments[d]) expected = join({expected, segment_pixels(s)});
    EXPECT_EQ(draw(game::digit_shape(d)), expected);
    // The glyph fills columns 1 to 3 and ends at column 4 on the baseline, so a digit drawn right
    // after it starts at column 5 and leaves one blank column between them.
    EXPECT_EQ(cursor(), Pixel(4, 0));
    EXPECT_EQ(platform::drawing_image().pen, 15);
    EXPECT_EQ(platform::drawing_image().g.macro_scale, 1);
  }
  // Ten lies past the last digit and must give an empty string, which draws nothing.
  EXPECT_TRUE(game::digit_shape(10).empty());
}

}  // namespace
