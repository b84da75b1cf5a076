// The screen at start: full screen, the screen image, pages 0 to 3, the palette, the prompt's rows.
#include <cstdint>

#include "display/screen_setup.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "support/game_test.h"

namespace {

using namespace game;

class ScreenSetupTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Esc leaves the instructions, while the viewer shows its own screen; it must not reach
    // the map prompt after it.
    device.at(0.1, [] {
      if (platform::current_screen() != screen_image) platform::push_key(platform::plain_key(27));
    });
  }
};

TEST_F(ScreenSetupTest, LeavesFourBlankPagesAndThePromptRowsForTheMapChoice) {
  prepare_screen();
  EXPECT_FALSE(device.records_of("fullscreen").empty());
  EXPECT_EQ(screen_width, 640);
  EXPECT_EQ(screen_height, 480);
  EXPECT_LT(screen_image, 0);
  EXPECT_EQ(platform::current_screen(), screen_image);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  for (int p = 0; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const platform::Image& page = platform::screen_page(p);
    EXPECT_EQ(page.width, 640);
    EXPECT_EQ(page.height, 480);
    EXPECT_EQ(page.pixels, std::vector<uint8_t>(640 * 480, 0));
    EXPECT_EQ(page.palette, platform::screen_page(0).palette);  // one palette for all
    EXPECT_EQ(page.foreground, 15);
    EXPECT_EQ(page.background, 0);
  }
  const platform::Image& page0 = platform::screen_page(0);
  EXPECT_EQ(page0.window_top, 23);
  EXPECT_EQ(page0.window_bottom, 30);
  EXPECT_EQ(page0.text_row, 23);
  EXPECT_EQ(page0.text_column, 1);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(platform::screen_page(p).window_top, 1);
    EXPECT_EQ(platform::screen_page(p).window_bottom, 29);
    EXPECT_EQ(platform::screen_page(p).text_row, 1);
  }
}

TEST_F(ScreenSetupTest, TheGamePaletteAsShown) {
  prepare_screen();
  const platform::Palette& shown = *platform::screen_page(0).palette;
  struct Entry {
    int index;
    uint32_t rgb;
  };
  const Entry entries[] =
      {
          {8, 0x000000},  {6, 0xA2A200},  {20, 0x301051}, {21, 0x381818},
          {1, 0x0404C3},  {0, 0x300479},  {16, 0x414141}, {17, 0x515151},
          {18, 0x282018}, {19, 0x0C0C0C}, {2, 0x00AA00},  // the coast keeps the start colour
          {15, 0xFFFFFF},
      };
  for (const Entry& e : entries) EXPECT_EQ(shown[e.index], e.rgb) << e.index;

  // With nothing drawn yet the whole screen shows the dark violet of entry 0.
  platform::publish_frame();
  platform::Frame frame;
  uint64_t seen = 0;
  ASSERT_TRUE(platform::take_frame(frame, seen));
  EXPECT_EQ(frame.palette[0], 0x300479u);
  for (uint8_t px : frame.pixels) ASSERT_EQ(px, 0);
}

}  // namespace
