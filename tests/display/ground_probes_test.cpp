// The ground-colour probes: page 3's colour under a point, through the view in force.
#include <gtest/gtest.h>

#include "display/ground_probes.h"
#include "display/zoom.h"
#include "map_fixture.h"
#include "state/game_state.h"

namespace {

class GroundProbesTest : public testing_support::MapTest {
 protected:
  static float at_aim(float x, float y) {
    game::aim_x = x;
    game::aim_y = y;
    game::read_ground_color_at_aim();
    return game::aim_color;
  }
};

TEST_F(GroundProbesTest, WholeMapPointsRoundTiesToEvenAndTheFrameReadsMinusOne) {
  // Marks on page 3 tell which pixel a probe reads.
  auto& page3 = platform::screen_page(3);
  page3.row(20)[10] = 40;
  page3.row(22)[12] = 41;
  page3.row(50)[2] = 42;
  page3.row(50)[638] = 43;
  page3.row(350)[50] = 44;
  struct Case {
    float x, y, colour;
  };
  const Case cases[] = {
      {100, 50, 1},     {250, 140, 8},    {10.5f, 20.5f, 40}, {11.5f, 21.5f, 41}, {1.5f, 50, 42},
      {638.5f, 50, 43}, {50, 350.5f, 44}, {0.5f, 50, -1},     {639, 50, -1},      {50, 0.5f, -1},
      {50, 351, -1},    {0, 0, -1},       {-30, 400, -1},     {900, 100, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(at_aim(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(GroundProbesTest, CitiesAndUnitsOnTheOtherPagesDoNotChangeTheAnswer) {
  for (int page : {0, 1, 2}) platform::screen_page(page).row(140)[250] = 13;
  EXPECT_EQ(at_aim(250, 140), 8);
}

TEST_F(GroundProbesTest, EachProbeWritesOnlyItsOwnResult) {
  game::aim_x = 250, game::aim_y = 140;
  game::acting_x = 100, game::acting_y = 50;
  game::sel_x = 0.5f, game::sel_y = 50;
  game::read_ground_color_at_aim();
  game::read_ground_color_at_unit();
  EXPECT_EQ(game::aim_color, 8);
  EXPECT_EQ(game::ground_color, 1);
  game::read_ground_color_at_candidate();
  EXPECT_EQ(game::candidate_color, -1);
  EXPECT_EQ(game::aim_color, 8);
  EXPECT_EQ(game::ground_color, 1);
  EXPECT_EQ(game::sel_x, 0.5f);
}

TEST_F(GroundProbesTest, PageZeroIsSelectedAfterwardsInPlainColours) {
  for (int from : {0, 3, 5}) {
    SCOPED_TRACE(from);
    if (from == 3) game::work_on_page3();
    if (from == 5) game::work_on_page5_show5();
    platform::set_color(4, 1);
    at_aim(100, 50);
    EXPECT_EQ(platform::drawing_page_number(), 0);
    EXPECT_EQ(platform::visible_page_number(), 0);
    EXPECT_EQ(platform::drawing_image().foreground, 15);
    EXPECT_EQ(platform::drawing_image().background, 0);
    EXPECT_EQ(platform::drawing_image().pen, 15);
  }
}

TEST_F(GroundProbesTest, AZoomedViewIsReadThroughItsWindowAndTheWorldBeyondIt) {
  // The window covers x 320.5 to 639.5 and y 182.5 to 357.5, clear of the land block.
  game::zoom_level = 3;
  game::acting_x = 480;
  game::acting_y = 270;
  game::apply_zoom();
  // Marks in the world's copy, made after the view was built, tell which of the two was read.
  game::terrain(400, 250) = 40;
  game::terrain(100, 250) = 41;
  EXPECT_EQ(at_aim(400, 250), 1);
  EXPECT_EQ(at_aim(100, 250), 41);
  struct Case {
    float x, y, colour;
  };
  // Beyond the window a probe reads what the whole map shows there, rounded as it rounds, the
  // frame and beyond the map included.
  const Case beyond[] = {
      {320.5f, 270, 1}, {480, 182.5f, 1}, {250, 140, 8},  {298.5f, 179, 8},
      {299.5f, 179, 1}, {200, 100, 8},    {0, 0, -1},     {639, 50, -1},
      {50, 351, -1},    {-30, 400, -1},   {900, 100, -1},
  };
  for (const Case& c : beyond) EXPECT_EQ(at_aim(c.x, c.y), c.colour) << c.x << "," << c.y;
  EXPECT_EQ(at_aim(320.75f, 270), 1);  // the window's first column is read on the page
  EXPECT_TRUE(platform::drawing_image().g.world);
}

}  // namespace
