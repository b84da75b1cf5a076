// The zoomed view: its window, the rebuilt background on page 3 and the wheel's closest zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/zoom.h"
#include "map_fixture.h"
#include "platform/coordinates.h"
#include "state/game_state.h"

namespace {

using game::terrain;

class ZoomTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Land across the east-west edge, coast strokes and stray colours the view must clean:
    // a coast pixel in open sea, a 0 inside the land block, and a lake walled in by land
    // holding a stroke of colour 2.
    for (int y = 130; y <= 160; ++y) {
      for (int x = 1; x <= 30; ++x) terrain(x, y) = 8;
      for (int x = 610; x <= 638; ++x) terrain(x, y) = 8;
    }
    terrain(150, 60) = 2;
    terrain(220, 120) = 0;
    for (int x = 240; x <= 250; ++x) terrain(x, 140) = 1;
    terrain(245, 140) = 2;
    for (int x = 400; x <= 420; ++x) terrain(x, 250) = 2;
  }

  static std::vector<uint8_t> page_pixels(int page) { return platform::screen_page(page).pixels; }

  // The rebuild exactly as its steps say, call by call through the drawing primitives, for the
  // window that apply_zoom has just set.
  static void rebuild_call_by_call() {
    game::work_on_page0();
    platform::set_world_coordinates(game::view_left, game::view_top, game::view_right,
                                    game::view_bottom);
    game::work_on_page3();
    platform::clear_view();
    const float box = game::zoom_box;
    for (int x = 0; x <= 639; ++x) {
      for (int y = 0; y <= 351; ++y) {
        const float colour = terrain(x, y);
        for (int copy = -1; copy <= 1; ++copy) {
          const float wx = static_cast<float>(x + copy * 639);
          platform::plot_pixel(wx, y, colour);
          platform::draw_line(wx, y, wx + box, y + box, colour, platform::LineKind::FilledBox);
        }
      }
    }
    for (int x = 0; x <= 640; ++x) {
      for (int y = 0; y <= 352; ++y) {
        const int colour = platform::read_pixel(x, y);
        if (colour == 8 || colour == 1) continue;
        platform::fill_area(x, y, 1, 8);
      }
    }
    game::work_on_page0();
  }
};

TEST_F(ZoomTest, WindowSizesByLevel) {
  struct Case {
    float level, divisor, width, height;
  };
  const Case cases[] = {{2, 12, 425.33334f, 233.33333f},
                        {3, 16, 319, 175},
                        {4, 20, 255.2f, 140},
                        {5, 24, 212.66667f, 116.666664f},
                        {6, 28, 182.28572f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    game::acting_x = 320;
    game::acting_y = 176;
    game::zoom_level = c.level;
    game::applied_zoom = 0;
    game::apply_zoom();
    EXPECT_EQ(game::zoom_divisor, c.divisor);
    EXPECT_EQ(game::zoom_width, c.width);
    EXPECT_EQ(game::zoom_height, c.height);
    EXPECT_EQ(game::zoom_box, c.level);
    EXPECT_EQ(game::view_left, static_cast<float>(320 - c.width / 2.0L));
    EXPECT_EQ(game::view_bottom, static_cast<float>(176 + c.height / 2.0L));
    EXPECT_EQ(game::applied_zoom, c.level);
  }
}

TEST_F(ZoomTest, WindowEdgesAreNotClampedToTheMap) {
  game::zoom_level = 3;
  game::acting_x = 320;
  game::acting_y = 176;
  game::apply_zoom();
  EXPECT_EQ(game::view_left, 160.5f);
  EXPECT_EQ(game::view_right, 479.5f);
  EXPECT_EQ(game::view_top, 88.5f);
  EXPECT_EQ(game::view_bottom, 263.5f);

  game::zoom_level = 2;
  game::applied_zoom = 0;
  game::acting_x = 10;
  game::acting_y = 20;
  game::apply_zoom();
  EXPECT_EQ(game::view_left, -202.66667f);
  EXPECT_EQ(game::view_right, 222.66667f);
  EXPECT_EQ(game::view_top, -96.666664f);
  EXPECT_EQ(game::view_bottom, 136.66666f);
}

TEST_F(ZoomTest, RebuildMatchesTheSquaresAndFillsDrawnOneByOne) {
  struct Case {
    float level, x, y;
  };
  // Mid-map; near the north-west corner, where the west copy and the band beyond the pole
  // show; near the south-east corner; on land; and the closest zoom across the seam.
  const Case cases[] = {{2, 320, 176}, {3, 10, 20}, {4, 630, 340}, {6, 250, 140}, {14, 3, 145}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    game::zoom_level = c.level;
    game::applied_zoom = 0;
    game::acting_x = c.x;
    game::acting_y = c.y;
    game::apply_zoom();
    const std::vector<uint8_t> built = page_pixels(3);
    EXPECT_EQ(platform::drawing_page_number(), 0);
    EXPECT_EQ(platform::visible_page_number(), 0);

    platform::copy_page(2, 3);
    rebuild_call_by_call();
    const std::vector<uint8_t> expected = page_pixels(3);
    ASSERT_EQ(built.size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < built.size(); ++i) differing += built[i] != expected[i];
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ZoomTest, ZoomedPageShowsOnlyLandAndSeaWithSeaSeams) {
  game::zoom_level = 3;
  game::acting_x = 5;
  game::acting_y = 145;
  game::apply_zoom();
  int land = 0;
  for (int y = 1; y <= 350; ++y) {
    for (int x = 1; x <= 638; ++x) {
      const int colour = pixel(3, x, y);
      ASSERT_TRUE(colour == 1 || colour == 8) << x << "," << y << " is " << colour;
      land += colour == 8;
    }
  }
  EXPECT_GT(land, 0);
  // The seam at map x 0 crosses the land strip at y 145: the zoomed page shows sea there.
  const platform::Image& page = platform::drawing_image();
  const int seam = static_cast<int>(platform::map_x(page.g, 0.5f));
  const int row = static_cast<int>(platform::map_y(page.g, 145));
  EXPECT_EQ(pixel(3, seam, row), 1);
  // The frame and the text panel keep what page 2 gave them.
  EXPECT_EQ(pixel(3, 0, 100), 2);
  EXPECT_EQ(pixel(3, 100, 400), pixel(2, 100, 400));
}

TEST_F(ZoomTest, LevelOneCopiesTheWholeWorldOnEveryCall) {
  game::zoom_level = 3;
  game::acting_x = 320;
  game::acting_y = 176;
  game::apply_zoom();
  game::zoom_level = 1;
  game::apply_zoom();
  EXPECT_EQ(page_pixels(3), page_pixels(2));
  EXPECT_FALSE(platform::drawing_image().g.world);
  EXPECT_EQ(game::view_left, 0);
  EXPECT_EQ(game::view_right, 639);
  EXPECT_EQ(game::applied_zoom, 1);
  EXPECT_EQ(game::view_top, 88.5f);  // the last window's edges stay
  EXPECT_EQ(game::view_bottom, 263.5f);

  game::work_on_page3();
  platform::plot_pixel(50, 50, 13);
  game::work_on_page0();
  game::apply_zoom();
  EXPECT_EQ(pixel(3, 50, 50), 1);
}

TEST_F(ZoomTest, TheSameLevelAgainChangesNothing) {
  game::zoom_level = 2;
  game::acting_x = 320;
  game::acting_y = 176;
  game::apply_zoom();
  game::work_on_page3();
  platform::plot_pixel(320, 176, 13);
  game::work_on_page0();
  game::acting_x = 100;
  game::apply_zoom();
  EXPECT_EQ(game::view_left, 107.33333f);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  game::work_on_page3();
  EXPECT_EQ(platform::read_pixel(320, 176), 13);
}

TEST_F(ZoomTest, TheWheelStopsAtTheClosestZoomKeepingTheOverlaysParity) {
  struct Case {
    float wheel, level;
    float wheel_after, level_after;
  };
  const Case cases[] = {{27, 14, 27, 14}, {28, 15, 26, 14}, {29, 15, 27, 14}, {60, 31, 26, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheel);
    game::wheel_count = c.wheel;
    game::zoom_level = c.level;
    game::applied_zoom = 0;
    game::acting_x = 320;
    game::acting_y = 176;
    game::apply_zoom();
    EXPECT_EQ(game::wheel_count, c.wheel_after);
    EXPECT_EQ(game::zoom_level, c.level_after);
    EXPECT_EQ(game::applied_zoom, 14);
  }
  // About 85 map pixels across.
  EXPECT_NEAR(game::zoom_width, 85.07f, 0.01f);
}

}  // namespace
