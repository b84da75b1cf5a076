// The map choice: the question, the frame and panel bands, the page copies and `terrain`.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "display/screen_setup.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/map_choice.h"
#include "state/built_in_tables.h"
#include "support/game_test.h"

namespace {

// Runs choose_map on a prepared screen. The answer is scripted beforehand, because the call itself
// waits for it.
class MapChoiceTest : public testing_support::GameTest {
 protected:
  // The screen as the start-up leaves it for the map choice, with the built-in world ready.
  void SetUp() override {
    GameTest::SetUp();
    // Must be scheduled before prepare_screen is called below. Escape is pushed only while another
    // screen is up, so that no stray key is left waiting for the map question.
    device.at(0.1, [] {
      if (platform::current_screen() != game::screen_image)
        platform::push_key(platform::plain_key(27));
    });
    game::pi = 3.1415927f;
    game::build_world_outline();
    game::load_city_positions();
    game::prepare_screen();
  }

  void choose(std::string_view answer) {
    // Looks 0.1 s before the typing starts, when the row holds the question without an answer.
    device.at(0.4, [this] { prompt_row = platform::read_page_text_row(0, 23); });
    device.line_at(0.5, answer);
    game::choose_map();
  }

  static int terrain_land() {
    int land = 0;
    for (int x = 1; x <= 638; ++x)
      for (int y = 1; y <= 350; ++y) land += game::terrain(x, y) == 8;
    return land;
  }

  std::string prompt_row;
};

TEST_F(MapChoiceTest, FramesTheMapAndPaintsThePanelBands) {
  choose("");

  const platform::Image& page3 = platform::screen_page(3);
  struct Probe {
    int x, y, colour;
  };
  // Neighbouring rows pin the edges of the bands: 351 and 352, 432 and 433, 463 and 464. The last
  // two probes are a point of sea and one of land.
  const Probe probes[] = {
      {0, 0, 2},     {639, 0, 2},    {0, 351, 2},    {639, 351, 2},  {320, 351, 2},
      {320, 352, 8}, {320, 432, 8},  {320, 433, 20}, {320, 463, 20}, {320, 464, 21},
      {0, 479, 21},  {639, 479, 21}, {1, 1, 1},      {118, 144, 1},  {218, 224, 8},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(page3.pixels[p.y * 640 + p.x], p.colour) << p.x << "," << p.y;
  }
  EXPECT_EQ(platform::screen_page(0).pixels, page3.pixels);
  EXPECT_EQ(platform::screen_page(2).pixels, page3.pixels);
  EXPECT_EQ(platform::screen_page(1).pixels, std::vector<uint8_t>(640 * 480, 0));

  // Page 0 draws and shows, clipped to the map from now on.
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  const platform::GraphicsState& g = platform::screen_page(0).g;
  EXPECT_EQ(g.clip_left, 1);
  EXPECT_EQ(g.clip_top, 1);
  EXPECT_EQ(g.clip_right, 638);
  EXPECT_EQ(g.clip_bottom, 350);
  EXPECT_FALSE(g.viewport_origin);
  EXPECT_EQ(g.macro_scale, 1);
  EXPECT_EQ(g.macro_angle, 0);
  // Column 0 lies left of the clip and reads as -1. Column 1 gives the sea at that screen
  // position, as the viewport does not move the origin.
  EXPECT_EQ(platform::read_pixel(0, 100), -1);
  EXPECT_EQ(platform::read_pixel(1, 100), 1);

  // One past the map's last column, 639, and its last row, 351.
  EXPECT_EQ(game::acting_x, 640);
  EXPECT_EQ(game::acting_y, 352);
  EXPECT_EQ(game::acting_empire, -1);
}

TEST_F(MapChoiceTest, TerrainHoldsTheMapWithTheFrameAsMinusOne) {
  choose("");

  const platform::Image& page3 = platform::screen_page(3);
  for (int x = 0; x <= 640; ++x) {
    for (int y = 0; y <= 352; ++y) {
      const float t = game::terrain(x, y);
      // The table has one column and one row more than the framed map, and these hold 0. They must
      // be tested first: at x 640 and y 0 the frame's test would match as well.
      if (x == 640 || y == 352) {
        ASSERT_EQ(t, 0) << x << "," << y;
      } else if (x == 0 || x == 639 || y == 0 || y == 351) {
        ASSERT_EQ(t, -1) << x << "," << y;
      } else {
        ASSERT_EQ(t, page3.pixels[y * 640 + x]) << x << "," << y;
        ASSERT_TRUE(t == 1 || t == 8) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(terrain_land(), 62704);
}

struct Answer {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* typed;
  float value;
  bool random;
};

// GoogleTest finds this by argument lookup, so it has to stay in Answer's namespace; without it a
// failure would print the struct's raw bytes.
void PrintTo(const Answer& answer, std::ostream* out) {
  *out << '"' << answer.typed << '"';
}

class MapAnswerTest : public MapChoiceTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(MapAnswerTest, OnlyExactlyOneGivesTheRandomWorld) {
  const Answer& answer = GetParam();
  choose(answer.typed);

  EXPECT_EQ(game::map_choice, answer.value);
  EXPECT_EQ(game::map_draw_prefix, "S 8Bm 320, 176");
  // The first and last city stand for all thirty. A random world has to differ in at least one of
  // the four coordinates, and in its count of land pixels too.
  const bool stored_cities = game::cities(1, 1) == 60 && game::cities(1, 2) == 68 &&
                             game::cities(30, 1) == 610 && game::cities(30, 2) == 298;
  EXPECT_EQ(stored_cities, !answer.random);
  EXPECT_EQ(terrain_land() == 62704, !answer.random);
}

// Letters after the 1 are refused as they are typed, and so are digits past the row's end.
INSTANTIATE_TEST_SUITE_P(
    Answers, MapAnswerTest,
    ::testing::Values(Answer{"Empty", "", 0, false}, Answer{"Zero", "0", 0, false},
                      Answer{"Two", "2", 2, false}, Answer{"MinusOne", "-1", -1, false},
                      Answer{"OneAndAHalf", "1.5", 1.5f, false}, Answer{"One", "1", 1, true},
                      Answer{"OnePointZeroZero", "1.00", 1, true},
                      Answer{"OneThenLetters", "1abc", 1, true},
                      // Columns 70 to 80 take eleven digits; the rest are refused.
                      Answer{"PastTheRow", "111111111111111111111111111111", 11111111111.0f,
                             false}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

TEST_F(MapChoiceTest, AsksOnThePanelRow) {
  choose("");
  // The question fills columns 1 to 69; from column 70 on the row belongs to the answer.
  EXPECT_EQ(prompt_row.substr(0, 69),
            " [ENTER] SELECT MAP, defaults to World map, 1 provides random world? ");
}

TEST_F(MapChoiceTest, ClosingDuringTheQuestionEndsBeforeAnyMap) {
  // Takes the place of choose, which would script an answer for the same moment.
  device.close_at(0.5);
  EXPECT_THROW(game::choose_map(), platform::ProgramExit);
  EXPECT_EQ(platform::screen_page(3).pixels, std::vector<uint8_t>(640 * 480, 0));
  EXPECT_EQ(game::map_scale, 0);
}

}  // namespace
