// The graphics macro: moves, prefixes, scale and angle, relative M, fills and every error.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/graphics_macro.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "support/platform_test.h"

namespace {

using namespace platform;

class MacroTest : public testing_support::PageTest {
 protected:
  static GraphicsState& g() { return drawing_image().g; }
};

TEST_F(MacroTest, MovesDrawFromTheCursorInThePenColour) {
  plot_pixel(100, 100, 4);  // the pen colour comes from the last primitive
  draw_graphics_macro("R3 d2");
  EXPECT_EQ(at(103, 100), 4);
  EXPECT_EQ(at(103, 102), 4);
  EXPECT_EQ(count_of(4), 6);
  EXPECT_EQ(g().cursor_x, 103);
  EXPECT_EQ(g().cursor_y, 102);
  draw_graphics_macro("c 9;L;h0");  // default count 1; a count of 0 plots its point
  EXPECT_EQ(at(102, 102), 9);
  EXPECT_EQ(drawing_image().pen, 9);
}

TEST_F(MacroTest, NumbersTakeBlanksSignsAndPoints) {
  plot_pixel(100, 100, 2);
  draw_graphics_macro("BR 1 2");  // blanks inside the number: 12
  EXPECT_EQ(g().cursor_x, 112);
  draw_graphics_macro("BR--+3");
  EXPECT_EQ(g().cursor_x, 115);
  draw_graphics_macro("BL-2");  // a negative count moves the other way
  EXPECT_EQ(g().cursor_x, 117);
  draw_graphics_macro("BR.5");
  EXPECT_EQ(g().cursor_x, 117.5);
}

TEST_F(MacroTest, ScaleAndAngleReadUpToTheNextCommandLetter) {
  draw_graphics_macro("S8TA90");
  draw_graphics_macro("Ta0s4");
  EXPECT_EQ(pending_error_code(), 0);
  EXPECT_EQ(g().macro_angle, 0);
  EXPECT_EQ(g().macro_scale, 1);
  draw_graphics_macro("t a -22.5 s 12");
  EXPECT_EQ(g().macro_angle, -22.5);
  EXPECT_EQ(g().macro_scale, 3);
}

TEST_F(MacroTest, AnglesTurnCounterClockwiseOnTheScreen) {
  plot_pixel(200, 200, 5);
  draw_graphics_macro("TA90 NU10 NR10 A2 NU4");
  EXPECT_EQ(at(190, 200), 5);  // U goes left
  EXPECT_EQ(at(200, 190), 5);  // R goes up
  EXPECT_EQ(at(200, 204), 5);  // A2: U goes down
  EXPECT_EQ(count_of(5), 25);
  EXPECT_EQ(g().cursor_x, 200);
}

TEST_F(MacroTest, RelativeMovesAreScaledAndAbsoluteOnesAreNot) {
  draw_graphics_macro("S8 Bm 320, 176 BM+-141,-65");
  EXPECT_EQ(g().cursor_x, 320 - 282);
  EXPECT_EQ(g().cursor_y, 176 - 130);
  draw_graphics_macro("BM+ 85, 79");
  EXPECT_EQ(g().cursor_x, 38 + 170);
  EXPECT_EQ(g().cursor_y, 46 + 158);
  draw_graphics_macro("S4 C3 M210,204");  // M draws like the other moves
  EXPECT_EQ(at(209, 204), 3);
}

TEST_F(MacroTest, PrefixesWaitForTheNextMove) {
  plot_pixel(300, 300, 6);
  draw_graphics_macro("s 3nta 45u 7");  // one ray: N held across S and TA
  EXPECT_EQ(g().cursor_x, 300);
  EXPECT_EQ(g().cursor_y, 300);
  EXPECT_GT(count_of(6), 4);
  EXPECT_EQ(at(300 - 4, 300 - 4), 6);  // 5.25 pixels up-left at 45 degrees: (-3.71, -3.71)
  draw_graphics_macro("BC7S4TA0R5");   // B held across C, S and TA
  EXPECT_EQ(count_of(7), 0);
  EXPECT_EQ(g().cursor_x, 305);
}

TEST_F(MacroTest, MovesArePagePixelsUnderAWorldWindow) {
  set_world_coordinates(0, 0, 319.5, 239.5);  // two pixels a map unit
  plot_pixel(50, 50, 8);
  draw_graphics_macro("R4");
  EXPECT_EQ(at(104, 100), 8);
  EXPECT_EQ(at(108, 100), 0);
  EXPECT_EQ(g().cursor_x, 52);  // mapped back into map units
}

TEST_F(MacroTest, PFillsFromThePenAndTakesItsColour) {
  draw_line(10, 10, 20, 20, 2, LineKind::Box);
  plot_pixel(15, 15, 2);
  draw_graphics_macro("p1,2");  // the start pixel is the border colour: nothing
  EXPECT_EQ(count_of(1), 0);
  draw_graphics_macro("BR1 P 1 , 2");
  EXPECT_EQ(count_of(1), 9 * 9 - 1);
  EXPECT_EQ(drawing_image().pen, 1);
}

TEST_F(MacroTest, MalformedCommandsRaiseError5AndEndTheString) {
  const char* cases[] = {"R2X",   "R2C",    "R2C1.5", "R2S-1", "R2S",   "R2TA", "R2T5",  "R2A4",
                         "R2M10", "R2M10,", "R2M",    "R2P1",  "R2P1,", "R2U-", "R2U5.", "R2S+"};
  for (const char* text : cases) {
    std::fill(screen_page(0).pixels.begin(), screen_page(0).pixels.end(), 0);
    plot_pixel(50, 50, 3);
    const uint64_t serial = g_picture_serial;
    draw_graphics_macro(std::string(text) + "R5");
    EXPECT_EQ(pending_error_code(), 5) << text;
    handle_pending_events();
    EXPECT_EQ(at(52, 50), 3) << text;             // what was drawn stays
    EXPECT_GT(g_picture_serial, serial) << text;  // and reaches the window
    EXPECT_EQ(at(57, 50), 0) << text;             // the rest is not drawn
    EXPECT_EQ(g().cursor_x, 50) << text;
  }
}

// Counts boundaries by asking for a frame at every one, and closes the program at the 50th.
int g_boundaries = 0;
bool close_at_fiftieth_boundary(Frame&) {
  if (++g_boundaries == 50) request_close();
  mark_pending(kPendingFrame);
  return false;
}

TEST_F(MacroTest, ALongStringStopsWhenTheProgramCloses) {
  std::string strokes;
  for (int i = 0; i < 600; ++i) strokes += "R1";
  plot_pixel(10, 10, 3);
  g_boundaries = 0;
  set_frame_source(close_at_fiftieth_boundary);
  mark_pending(kPendingFrame);
  EXPECT_THROW(draw_graphics_macro(strokes), ProgramExit);
  EXPECT_GT(count_of(3), 40);  // it stopped inside the string, not before it
  EXPECT_LT(count_of(3), 60);
}

}  // namespace
