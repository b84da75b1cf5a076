// Drawing the chosen world: the built-in outline's sea and land, and the prefix that places it.
#include <array>

#include "platform/errors.h"
#include "platform/pages.h"
#include "setup/map_choice.h"
#include "support/game_test.h"

namespace {

class MapOutlineTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::select_pages(3, 0);
    game::map_scale = 8;
    game::map_origin_x = 320;
    game::map_origin_y = 176;
  }

  std::array<int, 256> colour_counts(int page, int top, int bottom) {
    std::array<int, 256> counts{};
    platform::Image& image = platform::screen_page(page);
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < 640; ++x) ++counts[image.row(y)[x]];
    return counts;
  }
};

TEST_F(MapOutlineTest, PrefixPlacesAndScalesTheOutline) {
  game::build_world_outline();
  game::draw_map_outline();

  EXPECT_EQ(game::map_draw_prefix, "S 8Bm 320, 176");
  platform::Image& page = platform::screen_page(3);
  EXPECT_EQ(page.g.cursor_x, 218);
  EXPECT_EQ(page.g.cursor_y, 224);
  EXPECT_EQ(page.g.macro_scale, 1);
  EXPECT_EQ(page.pen, 8);
}

TEST_F(MapOutlineTest, WorldIsSeaAndLandOnly) {
  game::build_world_outline();
  game::draw_map_outline();

  const auto map = colour_counts(3, 0, 349);
  EXPECT_EQ(map[8], 62704);
  EXPECT_EQ(map[1], 161296);
  const auto page = colour_counts(3, 0, 479);
  EXPECT_EQ(page[1] + page[8], 640 * 480);
  EXPECT_EQ(page[8], 62704);
  // One sea fill lies beyond the page's right edge; it paints nothing and is no error.
  EXPECT_EQ(platform::pending_error_code(), 0);

  platform::Image& image = platform::screen_page(3);
  // The gulf that the coast of the Americas closes off is filled as sea of its own.
  EXPECT_EQ(image.row(144)[118], 1);
  // A point of each land fill stands on land.
  const int land[][2] = {{542, 252}, {612, 298}, {512, 218}, {464, 138}, {560, 138}, {352, 202},
                         {304, 90},  {250, 46},  {186, 46},  {138, 110}, {186, 170}, {218, 224}};
  for (const auto& p : land) EXPECT_EQ(image.row(p[1])[p[0]], 8) << p[0] << "," << p[1];
}

}  // namespace
