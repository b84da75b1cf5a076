// Pages of the screen: selection resets and carry-over, copies, screen images, frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/graphics_macro.h"
#include "platform/image.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/presentation.h"
#include "platform/text.h"
#include "platform/typed_input.h"
#include "support/platform_test.h"

namespace {

using namespace platform;
using testing_support::PlatformTest;

using PagesTest = PlatformTest;

int pixel_of(int page, int x, int y) {
  Image& p = screen_page(page);
  return p.pixels[y * p.width + x];
}

TEST_F(PagesTest, SelectingThePagesInUseChangesNothing) {
  set_text_window(23, 30);
  set_color(3, 4);
  plot_pixel(10, 10, 9);
  select_pages(0, 0);
  const Image& page0 = drawing_image();
  EXPECT_EQ(page0.window_top, 23);
  EXPECT_EQ(page0.window_bottom, 30);
  EXPECT_EQ(page0.foreground, 3);
  EXPECT_EQ(page0.background, 4);
  EXPECT_EQ(page0.pen, 9);
}

TEST_F(PagesTest, ANewDrawingPageIsResetAndTakesOverTheGraphicsState) {
  select_pages(1, 0);
  set_text_cursor(5, 7);  // page 1's own text cursor
  select_pages(0, 0);
  set_viewport(1, 1, 638, 350, true);
  set_world_coordinates(0, 0, 1274, 698);  // two map units a pixel
  plot_pixel(150, 100, 12);                // graphics cursor (150, 100), pen 12 on page 0
  drawing_image().g.macro_scale = 2;
  drawing_image().g.macro_angle = 90;
  set_color(3, 4);

  select_pages(1, 0);
  const Image& page1 = drawing_image();
  EXPECT_EQ(&page1, &screen_page(1));
  EXPECT_EQ(page1.foreground, 15);
  EXPECT_EQ(page1.background, 0);
  EXPECT_EQ(page1.pen, 15);  // the pen colour never passes between pages
  EXPECT_EQ(page1.window_top, 1);
  EXPECT_EQ(page1.window_bottom, 29);
  EXPECT_EQ(page1.text_row, 5);
  EXPECT_EQ(page1.text_column, 7);
  EXPECT_EQ(page1.g.clip_left, 1);
  EXPECT_EQ(page1.g.clip_bottom, 350);
  EXPECT_TRUE(page1.g.world);
  EXPECT_EQ(page1.g.cursor_x, 150);
  EXPECT_EQ(page1.g.macro_scale, 2);
  EXPECT_EQ(page1.g.macro_angle, 90);
  EXPECT_EQ(visible_page_number(), 0);
  // read_pixel reads the new drawing page through the carried mapping.
  plot_pixel(150, 100, 44);
  EXPECT_EQ(read_pixel(150, 100), 44);
  EXPECT_EQ(pixel_of(1, 75, 50), 44);
}

TEST_F(PagesTest, AChangeOfTheVisiblePageAloneResetsTheDrawingPage) {
  set_text_window(23, 30);
  set_color(3, 4);
  set_viewport(10, 10, 20, 20, true);
  select_pages(0, 1);
  const Image& page0 = drawing_image();
  EXPECT_EQ(&page0, &screen_page(0));
  EXPECT_EQ(page0.window_top, 1);
  EXPECT_EQ(page0.foreground, 15);
  EXPECT_EQ(page0.g.clip_left, 10);  // nothing else changes
  EXPECT_EQ(&visible_image(), &screen_page(1));
}

TEST_F(PagesTest, ReadPixelReadsTheSelectedPageWhateverTheDrawingTarget) {
  plot_pixel(4, 4, 6);
  const int32_t image = create_image(8, 8, 256);
  set_draw_target(image);
  plot_pixel(4, 4, 9);
  EXPECT_EQ(find_image(image)->pixels[4 * 8 + 4], 9);
  EXPECT_EQ(read_pixel(4, 4), 6);
}

TEST_F(PagesTest, ANewDrawingPageTakesOverTheSelectedPageNotTheDrawingTarget) {
  set_viewport(1, 1, 638, 350, true);
  set_draw_target(create_image(640, 2078, 256));  // the instructions picture's size
  select_pages(1, 0);
  const Image& page1 = drawing_image();
  EXPECT_EQ(&page1, &screen_page(1));
  EXPECT_EQ(page1.g.clip_left, 1);
  EXPECT_EQ(page1.g.clip_bottom, 350);
  clear_view();  // within page 1's own rows
  EXPECT_EQ(pixel_of(1, 1, 1), 0);
}

TEST_F(PagesTest, PageNumbersAndHandlesAreChecked) {
  select_pages(-1, 0);
  EXPECT_EQ(pending_error_code(), 5);
  handle_pending_events();
  select_pages(int32_t{-77}, 0, 0);
  EXPECT_EQ(pending_error_code(), 258);
  handle_pending_events();
  select_pages(current_screen(), 0, -1);
  EXPECT_EQ(pending_error_code(), 5);
  handle_pending_events();
  EXPECT_EQ(drawing_page_number(), 0);
  EXPECT_EQ(visible_page_number(), 0);
  // Numbers with a fraction are rounded, ties to even.
  select_pages(current_screen(), Real{2.5}, Real{0.5});
  EXPECT_EQ(drawing_page_number(), 2);
  EXPECT_EQ(visible_page_number(), 0);
}

TEST_F(PagesTest, CopyPageCopiesPixelsOnlyAndMakesPagesBlank) {
  plot_pixel(5, 6, 7);
  copy_page(0, 3);
  EXPECT_EQ(pixel_of(3, 5, 6), 7);
  EXPECT_EQ(pixel_of(3, 0, 0), 0);
  EXPECT_EQ(screen_page(3).foreground, 15);
  EXPECT_EQ(screen_page(3).g.cursor_x, 320);  // the copy moved no cursor
  EXPECT_EQ(drawing_page_number(), 0);
  copy_page(0, 0);
  EXPECT_EQ(pending_error_code(), 0);
}

TEST_F(PagesTest, PagesShareOnePaletteAndNewImagesHaveTheirOwn) {
  const int32_t image = create_image(64, 32, 256);
  ASSERT_LT(image, -1);
  select_pages(2, 0);
  set_palette_entry(0, 12 + 256 * 1 + 65536 * 30);
  EXPECT_EQ((*screen_page(0).palette)[0], 0x300479u);
  EXPECT_EQ((*find_image(image)->palette)[0], 0u);
}

TEST_F(PagesTest, AnotherScreenLeavesThePagesOfTheFirstWithTheirPictures) {
  const int32_t game = create_image(640, 480, 256);
  const int32_t viewer = create_image(640, 480, 256);
  select_pages(game, 0, 0);
  set_text_window(23, 30);
  plot_pixel(1, 1, 9);
  copy_page(0, 3);
  select_pages(viewer);
  EXPECT_EQ(current_screen(), viewer);
  EXPECT_EQ(&visible_image(), find_image(viewer));
  EXPECT_EQ(pixel_of(3, 1, 1), 0);  // the viewer's own page 3
  set_color(15, 2);
  clear_view();
  select_pages(game, 0, 0);
  EXPECT_EQ(drawing_image().window_top, 23);  // a switch of screen resets nothing
  EXPECT_EQ(pixel_of(0, 1, 1), 9);
  EXPECT_EQ(pixel_of(3, 1, 1), 9);
  EXPECT_EQ(find_image(viewer)->pixels[0], 2);
}

TEST_F(PagesTest, FreeingAnImageLeavesNothingPointingAtIt) {
  const int32_t game = create_image(640, 480, 256);
  const int32_t viewer = create_image(640, 480, 256);
  const int32_t picture = create_image(64, 32, 256);
  select_pages(game, 2, 0);
  plot_pixel(1, 1, 9);
  select_pages(viewer);
  set_draw_target(picture);
  free_image(picture);  // drawing goes back to the screen's drawing page
  EXPECT_EQ(find_image(picture), nullptr);
  EXPECT_EQ(&drawing_image(), find_image(viewer));
  free_image(viewer);  // the screen itself: the start-up screen is shown again
  EXPECT_EQ(find_image(viewer), nullptr);
  EXPECT_EQ(current_screen(), -1);
  EXPECT_EQ(&drawing_image(), &visible_image());
  plot_pixel(0, 0, 4);
  select_pages(game, 2, 0);
  EXPECT_EQ(pixel_of(2, 1, 1), 9);  // the other images keep their pictures

  free_image(-1);  // what a failed picture load gives: nothing to release
  EXPECT_EQ(pending_error_code(), 0);
  free_image(viewer);
  EXPECT_EQ(pending_error_code(), 258);
}

TEST_F(PagesTest, TheVisiblePageReachesThePresentation) {
  copy_page(0, 1);
  plot_pixel(3, 4, 14);
  select_pages(0, 0);
  select_pages(1, 1);
  plot_pixel(7, 8, 10);
  publish_frame();
  Frame frame;
  uint64_t seen = 0;
  ASSERT_TRUE(take_frame(frame, seen));
  EXPECT_EQ(frame.pixels[8 * kScreenWidth + 7], 10);
  EXPECT_EQ(frame.pixels[4 * kScreenWidth + 3], 0);  // page 0's point is not shown
  EXPECT_EQ(frame.palette[10], 0x55FF55u);
  publish_frame();
  EXPECT_FALSE(take_frame(frame, seen));  // nothing changed since
  // A page copied over the visible one with the same picture is no new frame either.
  copy_page(1, 2);
  copy_page(2, 1);
  publish_frame();
  EXPECT_FALSE(take_frame(frame, seen));
  plot_pixel(9, 9, 12);
  publish_frame();
  ASSERT_TRUE(take_frame(frame, seen));
  EXPECT_EQ(frame.pixels[9 * kScreenWidth + 9], 12);
}

TEST_F(PagesTest, PresentNowTakesOverFromAutomaticPresentation) {
  plot_pixel(1, 1, 9);
  present_now();
  EXPECT_FALSE(auto_present());
  EXPECT_EQ(device.frames_presented(), 1);
  Frame frame;
  uint64_t seen = 0;
  ASSERT_TRUE(take_frame(frame, seen));
  EXPECT_EQ(frame.pixels[kScreenWidth + 1], 9);
  resume_presentation();
  EXPECT_TRUE(auto_present());
}

// A page whose drawn serial stands was not changed: every way of changing pixels moves on the
// serial of the page it changed, and only that one, and what changes no pixel marks none. A new
// screen's pages are all new.
TEST_F(PagesTest, EveryPixelChangeMarksThePageItChanges) {
  constexpr int kEveryPage = 4;
  uint64_t before[4];
  const auto note_pages = [&before] {
    for (int p = 0; p < 4; ++p) before[p] = page_drawn_serial(p);
  };
  struct Case {
    const char* name;
    int drawing;  // the drawing page while it runs
    int changed;  // the page it changes, kEveryPage, or -1
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a pixel", 2, 2, [] { plot_pixel(5, 5, 3); }},
      {"a line", 1, 1, [] { draw_line(1, 1, 9, 9, 4); }},
      {"a circle", 3, 3, [] { draw_circle(50, 50, 10, 5); }},
      {"a fill", 2, 2, [] { fill_area(100, 100, 6, 7); }},
      {"a clear", 1, 1, [] { clear_view(); }},
      {"a macro", 2, 2, [] { draw_graphics_macro("C4R5D5"); }},
      {"a macro that stops at a bad command", 3, 3,
       [] {
         draw_graphics_macro("R5X");
         reset_error_state();
       }},
      {"a text", 3, 3, [] { print_text("GO", false); }},
      {"a line break that scrolls", 2, 2,
       [] {
         set_text_cursor(29, 5);
         wrap_before_print(80);
       }},
      {"a viewport with a border", 1, 1,
       [] {
         set_viewport(10, 10, 100, 100, true, std::nullopt, 4);
         set_viewport();
       }},
      {"an image stretched", 2, 2, [] { blit_image(1, 1, 30, 30, create_image(4, 4, 256)); }},
      {"an image copied onto a page", 0, 3, [] { blit_image(10, 10, create_image(4, 4, 256), 3); }},
      {"a grabbed block pasted", 1, 1,
       [] {
         std::vector<std::byte> block(4 + 4 * 4);
         grab_rectangle(0, 0, 3, 3, block);
         paste_grabbed(20, 20, block, 1);
       }},
      {"the typing cursor", 1, 1,
       [this] {
         // Enter alone, after the bar has blinked at least once.
         device.line_at(device.now() + 1.1, "");
         float answer = 0;
         input_values(answer, false);
       }},
      {"a typed answer taken back", 2, 2,
       [this, &note_pages] {
         // Backspace redraws the page as the answer found it. Here that page holds a line break
         // back, so printing the answer again, empty now, prints nothing: only the redraw marks.
         set_text_cursor(20, 71);
         print_text("0123456789", false);
         const double t = device.now();
         device.type_at(t + 0.01, "5");
         // The pages are noted again, and the Backspace and Enter come, while the bar is off:
         // it shows for the first half of every 1.024 s.
         const double period = 1.024;
         const double off = (std::floor((t + 0.05) / period) + 1) * period + period / 2;
         device.at(off + 0.05, note_pages);
         device.key_at(off + 0.1, plain_key(8));
         device.line_at(off + 0.2, "");
         std::string answer;
         input_values(answer, false);
       }},
      {"a copy", 0, 3, [] { copy_page(2, 3); }},
      {"a switch of pages", 0, -1, [] { select_pages(1, 0); }},
      {"a palette entry", 1, -1, [] { set_palette_entry(5, 63); }},
      // Last: the new screen stays.
      {"a new screen", 0, kEveryPage, [] { select_pages(create_image(640, 480, 256)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select_pages(c.drawing, 0);
    note_pages();
    c.run();
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(page_drawn_serial(p) > before[p], p == c.changed || c.changed == kEveryPage) << p;
    select_pages(0, 0);
  }
}

}  // namespace
