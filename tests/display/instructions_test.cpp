// The instructions viewer: the pages' bands, scrolling, the banner on every frame, leaving with
// Esc, and the game's screen as it was afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "display/instructions.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/png.h"
#include "platform/presentation.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using namespace game;
using platform::plain_key;
using platform::scan_key;

constexpr int kWidth = 640;
constexpr int kPictureHeight = 2078;

// Five page pictures of one colour each (9 to 13), of sizes other than their bands, searched
// before the game's own. Page 1's last column is yellow (14): it falls on the column the band
// cuts off.
class PagePictures {
 public:
  explicit PagePictures(int broken_page = 0)
      : root_(fs::temp_directory_path() / ("viewer_test_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    const int sizes[5][2] = {{640, 387}, {320, 200}, {640, 480}, {100, 50}, {641, 481}};
    for (int page = 1; page <= 5; ++page) {
      const fs::path file = root_ / ("page" + std::to_string(page) + ".png");
      if (page == broken_page) {
        std::ofstream(file) << "no picture in here";
        continue;
      }
      const int w = sizes[page - 1][0], h = sizes[page - 1][1];
      std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h, colour(page));
      if (page == 1)
        for (int y = 0; y < h; ++y) pixels[static_cast<std::size_t>(y) * w + w - 1] = 14;
      platform::write_png(file.string(), w, h, pixels.data(), platform::standard_palette());
    }
    platform::set_extra_search_root(root_.string());
  }
  ~PagePictures() {
    platform::set_extra_search_root("");
    fs::remove_all(root_);
  }
  static uint8_t colour(int page) { return static_cast<uint8_t>(8 + page); }

 private:
  fs::path root_;
};

class InstructionsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    screen_image = platform::create_image(640, 480, 256);
  }

  // Runs `check` at `seconds`, while the viewer shows its pictures.
  void check_at(double seconds, std::function<void()> check) { device.at(seconds, check); }

  // The instructions picture as it stands now.
  static std::vector<uint8_t> picture() {
    const platform::Image* image = platform::find_image(instructions_image);
    return image ? image->pixels : std::vector<uint8_t>{};
  }

  // The colour of row y of the picture, when the whole row has one colour; -1 when it has not.
  static int row_colour(const std::vector<uint8_t>& pixels, int y) {
    const uint8_t first = pixels[static_cast<std::size_t>(y) * kWidth];
    for (int x = 1; x < kWidth; ++x)
      if (pixels[static_cast<std::size_t>(y) * kWidth + x] != first) return -1;
    return first;
  }

  // The newest frame presented is the window at scroll_y with the banner block over it.
  static void expect_frame_shows_window_and_banner() {
    platform::Frame frame;
    uint64_t seen = 0;
    ASSERT_TRUE(platform::take_frame(frame, seen));
    const std::vector<uint8_t> shown = picture();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth) * kPictureHeight);
    const auto* banner = reinterpret_cast<const uint8_t*>(banner_image.data());
    const int top = static_cast<int>(scroll_y);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool in_banner = y >= 1 && y <= 15 && x >= 236 && x <= 403;
        const uint8_t want = in_banner ? banner[4 + (y - 1) * 168 + (x - 236)]
                                       : shown[static_cast<std::size_t>(top + y) * kWidth + x];
        wrong += frame.pixels[static_cast<std::size_t>(y) * kWidth + x] != want;
      }
    EXPECT_EQ(wrong, 0) << "at scroll " << top;
  }
};

TEST_F(InstructionsTest, EachPageFillsItsBandTheLaterPageTakingTheSharedRow) {
  PagePictures pages;
  std::vector<uint8_t> shown;
  check_at(0.01, [&] { shown = picture(); });
  device.key_at(0.02, plain_key(27));
  show_instructions();
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth) * kPictureHeight);
  struct Band {
    int page, first, last;
  };
  for (const Band& b : {Band{1, 0, 385}, Band{2, 386, 740}, Band{3, 741, 1220}, Band{4, 1221, 1596},
                        Band{5, 1597, 2077}}) {
    SCOPED_TRACE(b.page);
    for (int y : {b.first, b.first + 1, (b.first + b.last) / 2, b.last - 1, b.last})
      EXPECT_EQ(row_colour(shown, y), PagePictures::colour(b.page)) << "row " << y;
  }
  // Page 1's last column fell on the band's cut-off column 640.
  for (int x : {638, 639}) EXPECT_EQ(shown[100 * kWidth + x], PagePictures::colour(1));
}

TEST_F(InstructionsTest, APageThatFailsToLoadLeavesItsBandBlankWithoutAnErrorReport) {
  PagePictures pages(3);
  install_counting_trap();
  std::vector<uint8_t> shown;
  check_at(0.01, [&] { shown = picture(); });
  device.key_at(0.02, plain_key(27));
  show_instructions();
  platform::remove_error_trap();
  EXPECT_TRUE(trapped_errors().empty());
  EXPECT_EQ(page3_image, -1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(row_colour(shown, 741), PagePictures::colour(2));  // page 2 reaches into it
  for (int y : {742, 900, 1220}) EXPECT_EQ(row_colour(shown, y), 0) << y;
  EXPECT_EQ(row_colour(shown, 1221), PagePictures::colour(4));
}

TEST_F(InstructionsTest, UpAndDownScrollTenPixelsBetweenTheTopAndTheLastWindow) {
  PagePictures pages;
  std::vector<float> positions;
  double t = 0.005;
  auto press = [&](uint16_t key) {
    device.key_at(t, key);
    check_at(t + 0.001, [&] { positions.push_back(scroll_y); });
    t += 0.002;
  };
  std::vector<float> expected;
  press(scan_key(platform::kScanUp));  // at the top already
  expected.push_back(0);
  for (int i = 1; i <= 161; ++i) {
    press(scan_key(platform::kScanDown));
    expected.push_back(i <= 159 ? 10.0f * i : 1597);
  }
  for (int i = 1; i <= 161; ++i) {
    press(scan_key(platform::kScanUp));
    expected.push_back(i <= 159 ? 1597 - 10.0f * i : 0);  // ... 17, 7, then 0
  }
  device.key_at(t, plain_key(27));
  show_instructions();
  EXPECT_EQ(positions, expected);
  EXPECT_EQ(scroll_x, 0);
}

TEST_F(InstructionsTest, CapitalHAndPScrollLikeTheArrowsAndOtherKeysDoNothing) {
  PagePictures pages;
  std::vector<float> positions;
  double t = 0.005;
  auto press = [&](uint16_t key) {
    device.key_at(t, key);
    check_at(t + 0.001, [&] { positions.push_back(scroll_y); });
    t += 0.002;
  };
  for (uint16_t key : {plain_key('P'), plain_key('P'), plain_key('H')}) press(key);
  for (uint16_t key : {plain_key('h'), plain_key('p'), scan_key(platform::kScanLeft),
                       scan_key(platform::kScanRight), scan_key(platform::kScanHome),
                       scan_key(platform::kScanEnd), scan_key(platform::kScanPageUp),
                       scan_key(platform::kScanPageDown), plain_key(13), plain_key(' ')})
    press(key);
  device.key_at(t, plain_key(27));
  show_instructions();
  const std::vector<float> expected = {10, 20, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  EXPECT_EQ(positions, expected);
}

TEST_F(InstructionsTest, EveryFrameShowsTheWindowWithTheBannerAtTheTop) {
  PagePictures pages;
  double t = 0.005;
  // Frames at the top, over the band boundaries on the way down, and at the last window, each
  // looked at while the viewer waits for the next key.
  for (int step = 1; step <= 160; ++step) {
    device.key_at(t, scan_key(platform::kScanDown));
    if (step % 40 == 1 || step == 160) check_at(t + 0.0015, expect_frame_shows_window_and_banner);
    t += 0.002;
  }
  check_at(0.002, expect_frame_shows_window_and_banner);
  device.key_at(t, plain_key(27));
  show_instructions();

  // The banner: white characters on green, 168 by 15 pixels, in the block layout.
  const auto* block = reinterpret_cast<const uint8_t*>(banner_image.data());
  EXPECT_EQ(block[0] | block[1] << 8, 1344);
  EXPECT_EQ(block[2] | block[3] << 8, 15);
  int white = 0, green = 0;
  for (int i = 0; i < 168 * 15; ++i) {
    white += block[4 + i] == 15;
    green += block[4 + i] == 2;
  }
  EXPECT_GT(white, 0);
  EXPECT_EQ(white + green, 168 * 15);
  for (std::size_t i = 4 + 168 * 15; i < sizeof(float) * banner_image.size(); ++i)
    ASSERT_EQ(block[i], 0) << i;
}

TEST_F(InstructionsTest, EscLeavesWithTheAlertToneAndPresentationOnAgain) {
  PagePictures pages;
  int frames_before_esc = 0;
  check_at(0.0199, [&] { frames_before_esc = device.frames_presented(); });
  device.key_at(0.02, plain_key(27));
  device.key_at(0.02, plain_key('x'));  // follows the Esc: the caller's
  show_instructions();
  EXPECT_GT(frames_before_esc, 0);
  EXPECT_LE(device.frames_presented(), frames_before_esc + 1);  // the Esc's pass shows nothing
  EXPECT_TRUE(platform::auto_present());
  const auto tones = device.records_of("tone");
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].detail, "783.99 Hz 0.2 s");
  EXPECT_NEAR(device.now(), 0.02 + 0.25, 0.002);
  EXPECT_EQ(key_text, "\x1b");
  EXPECT_EQ(viewer_key, 27);
  EXPECT_EQ(platform::read_key(), "x");
}

// An error raised while the viewer rests between keys is reported at once; the viewer then goes
// on and still leaves on Esc.
TEST_F(InstructionsTest, AnErrorWhileItWaitsIsReportedAndItGoesOn) {
  PagePictures pages;
  install_counting_trap();
  expect_error(9);
  device.at(0.05, [] { platform::raise_error(9); });
  device.key_at(1.0, plain_key(27));
  show_instructions();
  platform::remove_error_trap();
  EXPECT_EQ(trapped_errors(), std::vector<int>{9});
  EXPECT_GE(device.now(), 1.0);
}

TEST_F(InstructionsTest, AWaitingEscClosesItBeforeAFrameAndEveryVisitStartsAtTheTop) {
  PagePictures pages;
  device.key_at(0.005, scan_key(platform::kScanDown));
  device.key_at(0.01, scan_key(platform::kScanDown));
  device.key_at(0.015, plain_key(27));
  show_instructions();
  EXPECT_EQ(scroll_y, 20);

  const int frames = device.frames_presented();
  platform::push_key(plain_key(27));
  show_instructions();
  EXPECT_EQ(device.frames_presented(), frames);
  EXPECT_EQ(scroll_y, 0);
  EXPECT_TRUE(platform::auto_present());
}

TEST_F(InstructionsTest, TheGamesScreenAndPagesAreAsTheyWereAndItsImagesAreReleased) {
  PagePictures pages;
  // A game under way: a picture on each page, drawing on page 2.
  for (int page : {0, 1, 2, 3, 5}) {
    platform::select_pages(screen_image, page, 0);
    platform::set_color(page + 1, page + 1);
    platform::clear_view();
    platform::plot_pixel(page * 10 + 5, 7, 14);
  }
  work_on_page2();
  std::vector<std::vector<uint8_t>> before;
  for (int page : {0, 1, 2, 3, 5}) before.push_back(platform::screen_page(page).pixels);

  bool viewer_shown = false;
  check_at(0.01, [&] { viewer_shown = platform::current_screen() == viewer_screen; });
  device.key_at(0.02, plain_key(27));
  show_instructions();
  EXPECT_TRUE(viewer_shown);

  EXPECT_EQ(platform::current_screen(), screen_image);
  int i = 0;
  for (int page : {0, 1, 2, 3, 5})
    EXPECT_EQ(platform::screen_page(page).pixels, before[i++]) << page;
  for (int32_t image : {instructions_image, viewer_screen, page1_image, page2_image, page3_image,
                        page4_image, page5_image})
    EXPECT_EQ(platform::find_image(image), nullptr) << image;

  // The game draws and is seen again.
  work_on_page0();
  platform::plot_pixel(300, 200, 12);
  platform::publish_frame();
  platform::Frame frame;
  uint64_t seen = 0;
  ASSERT_TRUE(platform::take_frame(frame, seen));
  EXPECT_EQ(frame.pixels[200 * kWidth + 300], 12);
  EXPECT_EQ(frame.pixels[7 * kWidth + 5], 14);
}

}  // namespace
