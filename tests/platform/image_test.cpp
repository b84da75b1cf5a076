// Pictures: PNG loading with colour reduction, stretching, copying, grabbing and pasting.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/png.h"
#include "platform/text.h"
#include "support/platform_test.h"

namespace {

using namespace platform;

// Pictures travel through PNG files, image handles and page 0 here, and the palette indices that
// arrive are compared one by one. The fixture gives a test its own folder and makes it a search
// root, so files are written by full path and loaded by bare name. Tests share the platform's
// global state: the draw target, colours, world window and pending error. A target or colour must
// therefore be set before the load or blit that depends on it.
class ImageTest : public testing_support::PlatformTest {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so tests run side by side in separate processes do
    // not overwrite or delete each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("image_test_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    set_extra_search_root(folder_.string());
  }
  void TearDown() override {
    // The search root is platform state that lives outside the fixture, so it is changed before
    // the folder it names is deleted.
    set_extra_search_root("");
    std::filesystem::remove_all(folder_);
  }
  std::string file(const char* name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

TEST_F(ImageTest, AMissingOrBrokenFileGivesMinusOneWithoutAnError) {
  EXPECT_EQ(load_image("page9.png"), -1);
  std::FILE* f = std::fopen(file("broken.png").c_str(), "wb");
  std::fputs("not a picture", f);
  std::fclose(f);
  EXPECT_EQ(load_image("broken.png"), -1);
  EXPECT_EQ(pending_error_code(), 0);
  // A picture wider than any image can be: no image, and nothing written anywhere else.
  RgbaPicture wide;
  wide.width = kLargestImageSide + 1;
  wide.height = 2;
  // The cast comes first so that the whole product is computed as size_t. The picture is opaque
  // white, which would leave a nonzero index if a stray write reached the drawing image's first
  // pixel.
  wide.rgba.assign(static_cast<std::size_t>(wide.width) * wide.height * 4, 255);
  ASSERT_TRUE(write_png(file("wide.png"), wide));
  EXPECT_EQ(load_image("wide.png"), -1);
  EXPECT_EQ(pending_error_code(), 0);
  EXPECT_EQ(drawing_image().pixels[0], 0);
}

TEST_F(ImageTest, ASavedPageLoadsBackInTheSameColours) {
  plot_pixel(0, 0, 2);
  plot_pixel(639, 479, 14);
  draw_line(10, 10, 20, 20, 4, LineKind::FilledBox);
  ASSERT_TRUE(save_page_png(0, file("page.png")));
  const int32_t image = load_image("page.png");
  // Loaded pictures have handles below -1, and -1 means failure. The assertion must stop the test
  // here, because the result of find_image is dereferenced next.
  ASSERT_LT(image, -1);
  const Image& loaded = *find_image(image);
  ASSERT_EQ(loaded.width, 640);
  ASSERT_EQ(loaded.height, 480);
  EXPECT_EQ(loaded.pixels, screen_page(0).pixels);
}

TEST_F(ImageTest, FullyTransparentPixelsGetAColourOfTheirOwnThatBlitsSkip) {
  RgbaPicture picture{3, 1, {255, 255, 255, 255, 9, 9, 9, 0, 0, 0, 0, 255}};
  ASSERT_TRUE(write_png(file("clear.png"), picture));
  const int32_t image = load_image("clear.png");
  ASSERT_LT(image, -1);
  const Image& loaded = *find_image(image);
  EXPECT_EQ(loaded.pixels[0], 15);
  EXPECT_EQ(loaded.pixels[2], 0);
  EXPECT_EQ(loaded.pixels[1], 255);  // of the entries no pixel uses, the highest
  EXPECT_EQ(loaded.transparent, 255);
  // The background becomes colour 3, which the picture does not contain, so a skipped pixel shows
  // as 3 between the copied 15 and 0.
  set_color(15, 3);
  clear_view();
  // Corners are inclusive: columns 0 to 2 and row 0 make 3 by 1, the picture's own size, so
  // nothing is stretched.
  blit_image(0, 0, 2, 0, image);
  EXPECT_EQ(screen_page(0).pixels[0], 15);
  EXPECT_EQ(screen_page(0).pixels[1], 3);
  EXPECT_EQ(screen_page(0).pixels[2], 0);
}

TEST_F(ImageTest, ColoursAreReducedToTheTargetsPaletteFirstMatchWinning) {
  // Page 0's colours 2 (0,170,0) and 4 (170,0,0) saved, then loaded against a palette in
  // which entry 9 is (0,160,0) and entries 5 and 7 lie equally near (170,0,0).
  plot_pixel(0, 0, 2);
  plot_pixel(1, 0, 4);
  const int32_t small = create_image(2, 1, 256);
  select_pages(0, 0);
  ASSERT_TRUE(save_page_png(0, file("two.png")));
  // Loading matches colours against the current draw target's palette, so the target must be set
  // before load_image runs.
  set_draw_target(small);
  Palette& p = *find_image(small)->palette;
  p.fill(0xFFFFFF);
  p[9] = 0x00A000;
  // Entry 7 is (170,0,5) and entry 5 is (170,5,0), each 5 away from (170,0,0) in one channel.
  // Entry 7 is written first, so the expected 5 shows that the lower index wins and not the
  // earlier write.
  p[7] = 0xAA0005;
  p[5] = 0xAA0500;
  const int32_t image = load_image("two.png");
  ASSERT_LT(image, -1);
  const Image& loaded = *find_image(image);
  EXPECT_EQ(loaded.pixels[0], 9);
  EXPECT_EQ(loaded.pixels[1], 5);
  EXPECT_EQ((*loaded.palette)[9], 0x00A000u);  // the picture keeps the palette it was matched to
}

TEST_F(ImageTest, A640WidePictureStretchedOver641ColumnsLosesItsLastColumn) {
  const int32_t source = create_image(640, 1, 256);
  const int32_t band = create_image(640, 1, 256);
  Image& s = *find_image(source);
  // Neighbouring columns differ under the remainder by 251, so a shift of one column shows, and
  // the values fit a byte.
  for (int x = 0; x < 640; ++x) s.pixels[x] = static_cast<uint8_t>(x % 251);
  set_draw_target(band);
  // Columns 0 to 640 are 641 places for 640 source columns, so one is shown twice. The last source
  // column lands on 640, just outside the band, and column 639 shows source column 638.
  blit_image(0, 0, 640, 0, source);
  const Image& d = *find_image(band);
  // Each column shows its own source column until one is shown twice; from there on each
  // shows the column before its own.
  int repeats = 0;
  for (int x = 0; x < 640; ++x) {
    // Adding 250 before the remainder is the same as subtracting 1, without going negative at x =
    // 0.
    const int own = x % 251, before = (x + 250) % 251;
    if (repeats == 0 && d.pixels[x] != own) repeats = 1;
    ASSERT_EQ(d.pixels[x], repeats ? before : own) << x;
  }
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(d.pixels[639], 638 % 251);
}

TEST_F(ImageTest, StretchingSpreadsTheWholeSourceAndChecksTheHandle) {
  const int32_t source = create_image(2, 2, 256);
  Image& s = *find_image(source);
  s.pixels = {1, 2, 3, 4};
  blit_image(10, 10, 13, 13, source);  // 2 by 2 over 4 by 4
  const Image& page = screen_page(0);
  const int want[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(page.pixels[(10 + y) * 640 + 10 + x], want[y][x]);
  blit_image(0, 0, 5, 5, -99);
  EXPECT_EQ(pending_error_code(), 258);
  EXPECT_EQ(page.pixels[0], 0);
  handle_pending_events();
  // The handle of a picture that did not load names nothing to copy, in either form.
  std::fill(screen_page(0).pixels.begin(), screen_page(0).pixels.end(), 9);
  const int32_t band = create_image(8, 8, 256);
  set_draw_target(band);
  for (int form = 0; form < 2; ++form) {
    if (form == 0)
      blit_image(0, 0, 7, 7, -1);
    else
      blit_image(0, 0, -1);
    EXPECT_EQ(pending_error_code(), 258) << form;
    EXPECT_EQ(find_image(band)->pixels[3 * 8 + 3], 0) << form;
    handle_pending_events();
  }
  set_draw_target(source);
  blit_image(0, 0, 1, 1, source);  // onto itself
  EXPECT_EQ(pending_error_code(), 5);
}

TEST_F(ImageTest, APointBlitCopiesAtNaturalSizeIgnoringTheWorldWindow) {
  const int32_t picture = create_image(640, 2078, 256);
  Image& p = *find_image(picture);
  for (int y = 0; y < 2078; ++y) p.pixels[y * 640 + 5] = static_cast<uint8_t>(y % 200);
  set_world_coordinates(0, 0, 10, 10);
  // Rows 1597 to 2076 inclusive are 480 rows, a full page. Its top row shows 1597 % 200 = 197 and
  // its bottom row 2076 % 200 = 76.
  blit_image(0, 0, picture, 0, SourceRect{0, 1597, 639, 2076});
  const Image& page = screen_page(0);
  EXPECT_EQ(page.pixels[5], 1597 % 200);
  EXPECT_EQ(page.pixels[479 * 640 + 5], 2076 % 200);
  blit_image(600, 470, picture);  // clipped at the page's edges
  // Page point (605, 479) is source point (5, 9) once the offset (600, 470) is taken away, hence
  // 9.
  EXPECT_EQ(page.pixels[479 * 640 + 605], 9);
  p.pixels[3 * 640 + 635] = 77;
  // A negative corner cuts the source's left and top: page (5, 0) shows source (635, 3), and the
  // picture ends at page column 9.
  blit_image(-630, -3, picture);
  EXPECT_EQ(page.pixels[5], 77);
  EXPECT_EQ(page.pixels[10], 0);
}

TEST_F(ImageTest, ReadsCopiesAndWrapsGoOnWhileAnErrorIsPending) {
  plot_pixel(7, 8, 12);
  const int32_t picture = create_image(4, 4, 256);
  find_image(picture)->pixels.assign(16, 6);
  // Five characters from column 78 would reach column 82, past the end of the row, so the wrap
  // moves the cursor to row 6, column 1.
  set_text_cursor(5, 78);
  // The error is raised after the setup because plot_pixel draws nothing while one is pending.
  raise_error(9);
  EXPECT_EQ(read_pixel(7, 8), 12);
  blit_image(100, 100, picture);
  blit_image(200, 200, 207, 203, picture);
  wrap_before_print(5);
  plot_pixel(9, 9, 4);  // drawing does wait for the error to be handled
  EXPECT_EQ(pending_error_code(), 9);
  const Image& page = screen_page(0);
  EXPECT_EQ(page.pixels[103 * 640 + 103], 6);
  EXPECT_EQ(page.pixels[203 * 640 + 207], 6);
  EXPECT_EQ(page.pixels[9 * 640 + 9], 0);
  EXPECT_EQ(page.text_row, 6);
  EXPECT_EQ(page.text_column, 1);
}

TEST_F(ImageTest, AGrabbedBlockPastesBackElsewhere) {
  set_color(15, 2);
  clear_view();
  plot_pixel(3, 4, 7);
  std::array<float, 5377> storage{};
  auto block = std::as_writable_bytes(std::span(storage));
  // Inclusive corners make the block 168 by 15. Its four header bytes hold two low-byte-first
  // words, 1344 (8 times 168) and 15, followed by 2520 pixel bytes row by row, so pixel (3, 4) is
  // at 4 + 4 * 168 + 3.
  grab_rectangle(0, 0, 167, 14, block);
  const auto* bytes = reinterpret_cast<const uint8_t*>(storage.data());
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 1344);
  EXPECT_EQ(bytes[2] | bytes[3] << 8, 15);
  EXPECT_EQ(bytes[4 + 4 * 168 + 3], 7);
  EXPECT_EQ(bytes[4 + 2520], 0);  // the rest of the storage stays as it was
  // Clearing to 0 removes the grabbed original, so the 2s and the 7 found afterwards can come only
  // from the paste.
  set_color(15, 0);
  clear_view();
  // The block covers columns 236 to 403 and rows 1 to 15, so the 7 grabbed at (3, 4) lands at
  // (239, 5) and row 16 stays 0.
  paste_grabbed(236, 1, block, 1);
  const Image& page = screen_page(0);
  EXPECT_EQ(page.pixels[5 * 640 + 239], 7);
  EXPECT_EQ(page.pixels[1 * 640 + 236], 2);
  EXPECT_EQ(page.pixels[15 * 640 + 403], 2);
  EXPECT_EQ(page.pixels[16 * 640 + 236], 0);
  // From column 600 the block would reach column 767, past the page's last column 639. Unlike
  // blit_image, which clips, the paste raises error 5.
  paste_grabbed(600, 1, block, 1);  // it must lie wholly inside the target
  EXPECT_EQ(pending_error_code(), 5);
  handle_pending_events();
  // The rectangle needs 4 + 2520 = 2524 bytes, and the span offers 100.
  grab_rectangle(0, 0, 167, 14, block.first(100));  // a block too small is refused
  EXPECT_EQ(pending_error_code(), 5);
}

}  // namespace
