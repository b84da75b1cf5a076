// Drawing primitives: exact pixels of lines, styles, boxes, circles and fills; the viewport,
// the world window and the page's pen colour and graphics cursor.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/pages.h"
#include "support/platform_test.h"

namespace {

using namespace platform;

using DrawTest = testing_support::PageTest;

TEST_F(DrawTest, PlotSetsCursorAndPenEvenOutsideTheViewport) {
  set_viewport(1, 1, 638, 350, true);
  plot_pixel(700, 20, 12);
  EXPECT_EQ(drawing_image().pen, 12);
  EXPECT_EQ(drawing_image().g.cursor_x, 700);
  plot_pixel(638, 350, -4);  // low 8 bits: 252
  EXPECT_EQ(at(638, 350), 252);
  plot_pixel(0, 0, 9);
  EXPECT_EQ(at(0, 0), 0);
  plot_pixel(5, 5);  // no colour: the foreground
  EXPECT_EQ(at(5, 5), 15);
}

TEST_F(DrawTest, ReadPixelRoundsTiesToEvenAndAnswersMinusOneOutside) {
  set_viewport(1, 1, 638, 350, true);
  for (int x = 0; x < 640; ++x) screen_page(0).pixels[100 * 640 + x] = x & 0xFF;
  const std::pair<double, int> cases[] = {
      {0.5, -1}, {1.5, 2}, {2.5, 2}, {638.5, 638 & 0xFF}, {639, -1}};
  for (auto [x, want] : cases) EXPECT_EQ(read_pixel(x, 100), want) << x;
  EXPECT_EQ(read_pixel(10, 350.5), 0);
  EXPECT_EQ(read_pixel(10, 351), -1);
}

TEST_F(DrawTest, ReadPixelThroughAWorldWindow) {
  set_viewport(1, 1, 638, 350, true);
  set_world_coordinates(100, 50, 200, 150);
  Image& page = screen_page(0);
  page.pixels[349 * 640 + 637] = 8;
  EXPECT_EQ(read_pixel(100, 70), -1);      // the left edge falls on column 0
  EXPECT_EQ(read_pixel(150, 50), -1);      // the top edge on row 0
  EXPECT_EQ(read_pixel(200, 150), 8);      // right and bottom edges on (637, 349)
  set_world_coordinates(0, 0, 1274, 698);  // exactly half a pixel per unit
  page.pixels[10 * 640 + 2] = 5;
  page.pixels[10 * 640 + 3] = 6;
  EXPECT_EQ(read_pixel(5, 20), 5);  // 2.5 -> 2
  EXPECT_EQ(read_pixel(7, 20), 0);  // 3.5 -> 4
  EXPECT_EQ(read_pixel(6, 20), 6);
}

TEST_F(DrawTest, LineStyleStartsAtTheTopBitOnTheFirstPoint) {
  draw_line(10, 10, 14, 10, 17, LineKind::Line, 21845);
  const int want[] = {0, 17, 0, 17, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(at(10 + i, 10), want[i]) << i;
  draw_line(20, 20, 20, 20, 17, LineKind::Line, 21845);  // a one-pixel dotted line: nothing
  EXPECT_EQ(at(20, 20), 0);
  draw_line(30, 30, 30, 30, 16);
  EXPECT_EQ(at(30, 30), 16);
}

TEST_F(DrawTest, LinesStepAlongTheLongerAxisAndRoundHalfAwayFromZero) {
  draw_line(0, 0, 4, 2, 3);  // y = i/2: 0, 0.5 -> 1, 1, 1.5 -> 2, 2
  const std::pair<int, int> on[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
  for (auto [x, y] : on) EXPECT_EQ(at(x, y), 3) << x << "," << y;
  EXPECT_EQ(count_of(3), 5);
  EXPECT_EQ(drawing_image().g.cursor_x, 4);
  EXPECT_EQ(drawing_image().pen, 3);
  draw_line(0, 0, 1.0L / 0.0L, 5, 4);  // an end that is no finite number draws nothing
  EXPECT_EQ(count_of(4), 0);
}

TEST_F(DrawTest, BoxesAreClippedToThePage) {
  draw_line(0, 351, 640, 432, 8, LineKind::FilledBox);
  draw_line(0, 464, 640, 480, 21, LineKind::FilledBox);
  EXPECT_EQ(at(639, 351), 8);
  EXPECT_EQ(at(639, 432), 8);
  EXPECT_EQ(at(639, 479), 21);
  EXPECT_EQ(count_of(8), 640 * 82);
  draw_line(10, 10, 13, 12, 6, LineKind::Box);
  EXPECT_EQ(count_of(6), 10);
  EXPECT_EQ(at(11, 11), 0);
}

TEST_F(DrawTest, TwentyTinyRingsMakeA21PixelDisc) {
  // Radii 0 to 1.9 as the combat flash steps them; a centre off the pixel grid gives the
  // same disc around its rounded pixel.
  const std::pair<double, double> centres[] = {{100, 100}, {300.4, 299.6}};
  for (auto [x, y] : centres) {
    std::fill(screen_page(0).pixels.begin(), screen_page(0).pixels.end(), 0);
    for (double r = 0; r <= 2; r = static_cast<float>(r) + 0.1) draw_circle(x, y, r, 11);
    EXPECT_EQ(count_of(11), 21);
    const int cx = static_cast<int>(x + 0.5), cy = static_cast<int>(y + 0.5);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const bool corner = (dx == -2 || dx == 2) && (dy == -2 || dy == 2);
        EXPECT_EQ(at(cx + dx, cy + dy), corner ? 0 : 11) << dx << "," << dy;
      }
  }
  draw_circle(50, 50, 0.49, 12);  // under half a pixel: the centre alone
  EXPECT_EQ(count_of(12), 1);
}

TEST_F(DrawTest, AWholeCircleIsOnePixelWide) {
  // Above the centre, every column within 45 degrees of the top holds one pixel of the ring,
  // as do the columns of the bottom and the rows of either side.
  for (double radius : {12.4, 36.0}) {
    std::fill(screen_page(0).pixels.begin(), screen_page(0).pixels.end(), 0);
    draw_circle(320, 240, radius, 5);
    const int reach = static_cast<int>(radius / 1.5);
    for (int d = -reach; d <= reach; ++d) {
      int up = 0, down = 0, left = 0, right = 0;
      for (int h = std::abs(d) + 1; h <= radius + 1; ++h) {
        up += at(320 + d, 240 - h) == 5;
        down += at(320 + d, 240 + h) == 5;
        left += at(320 - h, 240 + d) == 5;
        right += at(320 + h, 240 + d) == 5;
      }
      EXPECT_EQ(up, 1) << radius << " " << d;
      EXPECT_EQ(down, 1) << radius << " " << d;
      EXPECT_EQ(left, 1) << radius << " " << d;
      EXPECT_EQ(right, 1) << radius << " " << d;
    }
    EXPECT_EQ(at(320, 240 - static_cast<int>(radius + 0.5)), 5);
  }
}

TEST_F(DrawTest, ACircleHoldsAFillAndOneOutsideTheViewportKeepsThePen) {
  draw_circle(200, 200, 16, 14);
  fill_area(200, 200, 15, 14);
  EXPECT_EQ(at(200, 200), 15);
  EXPECT_EQ(at(200, 180), 0);  // nothing leaked out of the ring
  EXPECT_EQ(at(0, 0), 0);
  set_viewport(1, 1, 638, 350, true);
  plot_pixel(5, 5, 3);
  draw_circle(1000, 1000, 10, 9);
  EXPECT_EQ(drawing_image().pen, 3);
  EXPECT_EQ(drawing_image().g.cursor_x, 1000);
  draw_circle(2, 2, 10, 9);
  EXPECT_EQ(drawing_image().pen, 9);
}

TEST_F(DrawTest, ArcsRunCounterClockwiseFromTheirStartAngle) {
  draw_circle(100, 100, 10, 7, 0, 3.14159265 / 2);  // right to top
  EXPECT_EQ(at(110, 100), 7);
  EXPECT_EQ(at(100, 90), 7);
  EXPECT_EQ(at(100, 110), 0);
  EXPECT_EQ(at(90, 100), 0);
}

TEST_F(DrawTest, FillSpreadsFourWaysUpToTheBorder) {
  // A ring of colour 2 from (10,10) to (20,20) with a dividing wall of the fill colour 1.
  draw_line(10, 10, 20, 20, 2, LineKind::Box);
  draw_line(15, 11, 15, 19, 1);
  fill_area(12, 12, 1, 2);
  EXPECT_EQ(at(18, 18), 1);  // the wall in the fill colour does not stop it
  EXPECT_EQ(at(22, 15), 0);
  EXPECT_EQ(drawing_image().pen, 1);
  EXPECT_EQ(drawing_image().g.cursor_x, 12);
  // A diagonal line parts a square: pixels that touch only at corners do not join.
  draw_line(30, 30, 33, 33, 2);
  set_viewport(30, 30, 33, 33, true);
  fill_area(30, 33, 5, 2);
  EXPECT_EQ(at(30, 33), 5);
  EXPECT_EQ(at(33, 30), 0);
}

TEST_F(DrawTest, FillDoesNothingOnTheBorderColourOrOutsideTheViewport) {
  draw_line(50, 50, 60, 50, 2);
  fill_area(55, 50, 4, 2);
  EXPECT_EQ(count_of(4), 0);
  EXPECT_EQ(drawing_image().pen, 4);
  set_viewport(1, 1, 638, 350, true);
  fill_area(650, 232, 1, 2);
  EXPECT_EQ(count_of(1), 0);
  fill_area(5, 5, 1);  // border defaults to the fill colour: the whole viewport
  EXPECT_EQ(count_of(1) + count_of(2), 638 * 350);
}

// The region a fill must paint, found the slow and plain way: every pixel not in the border
// colour that a chain of up, down, left and right steps inside the viewport reaches.
std::vector<uint8_t> filled_the_plain_way(const Image& image, int px, int py, int fill,
                                          int border) {
  std::vector<uint8_t> pixels = image.pixels;
  const GraphicsState& g = image.g;
  const auto at = [&](int x, int y) -> uint8_t& { return pixels[y * image.width + x]; };
  if (at(px, py) == border) return pixels;
  std::vector<bool> reached(pixels.size());
  std::vector<std::pair<int, int>> todo{{px, py}};
  reached[py * image.width + px] = true;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    at(x, y) = static_cast<uint8_t>(fill);
    for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (nx < g.clip_left || nx > g.clip_right || ny < g.clip_top || ny > g.clip_bottom) continue;
      if (reached[ny * image.width + nx] || at(nx, ny) == border) continue;
      reached[ny * image.width + nx] = true;
      todo.emplace_back(nx, ny);
    }
  }
  return pixels;
}

TEST_F(DrawTest, FillPaintsExactlyTheRegionAPlainSearchFinds) {
  // Scattered walls, lines and rings in four colours make mazes with pockets, runs that meet at
  // both ends and stretches already in the fill colour; the fills run on the screen and on an
  // off-screen image whose rows are not a multiple of the fill's word of 64 pixels.
  struct Case {
    int width, height, fill, border, density;
    bool viewport;
  };
  const Case cases[] = {
      {640, 480, 1, 2, 35, false}, {640, 480, 2, 2, 30, true}, {640, 480, 3, 2, 55, true},
      {201, 77, 1, 2, 40, false},  {201, 77, 0, 0, 45, true},  {65, 300, 9, 2, 25, false},
  };
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 4; ++round) {
      const int32_t handle = create_image(c.width, c.height, 256);
      set_draw_target(handle);
      Image& image = *find_image(handle);
      for (uint8_t& p : image.pixels)
        p = next(100) < static_cast<uint32_t>(c.density) ? 2 : next(4);
      for (int i = 0; i < 12; ++i) {
        draw_line(next(c.width), next(c.height), next(c.width), next(c.height), 2);
        draw_circle(next(c.width), next(c.height), 3 + next(40), 2);
      }
      if (c.viewport) set_viewport(3, 2, c.width - 5, c.height - 4, true);
      const int x = c.viewport ? 3 + next(c.width - 8) : next(c.width);
      const int y = c.viewport ? 2 + next(c.height - 6) : next(c.height);
      const std::vector<uint8_t> want = filled_the_plain_way(image, x, y, c.fill, c.border);
      fill_area(x, y, c.fill, c.border);
      EXPECT_TRUE(image.pixels == want) << c.width << "x" << c.height << " fill " << c.fill
                                        << " round " << round << " at " << x << "," << y;
      // A second fill straight after uses none of the first one's marks.
      const std::vector<uint8_t> again = filled_the_plain_way(image, x, y, c.fill + 4, c.border);
      fill_area(x, y, c.fill + 4, c.border);
      EXPECT_TRUE(image.pixels == again) << c.width << "x" << c.height << " round " << round;
      set_draw_target(0);
      free_image(handle);
    }
  }
}

TEST_F(DrawTest, ClearViewPaintsTheViewportAndResetsCursors) {
  std::fill(screen_page(0).pixels.begin(), screen_page(0).pixels.end(), 9);
  set_viewport(1, 1, 638, 350, true, std::nullopt, 2);
  set_color(15, 0);
  drawing_image().g.macro_angle = 45;
  clear_view();
  EXPECT_EQ(at(1, 1), 0);
  EXPECT_EQ(at(0, 0), 2);
  EXPECT_EQ(at(639, 351), 2);
  EXPECT_EQ(at(320, 352), 9);
  EXPECT_EQ(drawing_image().g.cursor_x, 319);
  EXPECT_EQ(drawing_image().g.cursor_y, 175);
  EXPECT_EQ(drawing_image().g.macro_angle, 0);
}

TEST_F(DrawTest, ViewportCoordinatesCountFromItsCornerUnlessPageCoordinatesAreAsked) {
  set_viewport(100, 100, 200, 200, false);
  plot_pixel(0, 0, 6);
  EXPECT_EQ(at(100, 100), 6);
  EXPECT_EQ(read_pixel(0, 0), 6);
}

TEST_F(DrawTest, SetColorRefusesColoursOutsideThePalette) {
  set_color(256, 3);
  EXPECT_EQ(pending_error_code(), 5);
  handle_pending_events();
  EXPECT_EQ(drawing_image().foreground, 15);
  EXPECT_EQ(drawing_image().background, 0);
  plot_pixel(1, 1, 3);
  set_color(4, 5);
  EXPECT_EQ(drawing_image().pen, 3);  // set_color leaves the pen alone
}

}  // namespace
