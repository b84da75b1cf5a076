// The page routines: each selects its drawing and visible page on the game's screen image.
#include "display/pages.h"
#include "panel_fixture.h"
#include "platform/pages.h"
#include "platform/text.h"

namespace {

using namespace game;
using display_test::PanelTest;

class PageRolesTest : public PanelTest {};

TEST_F(PageRolesTest, EachRoutineSelectsItsPair) {
  struct Case {
    void (*routine)();
    int drawing, visible;
  };
  const Case cases[] = {{work_on_page1, 1, 0},
                        {work_on_page2, 2, 0},
                        {work_on_page3, 3, 0},
                        {work_on_page5_show5, 5, 5},
                        {work_on_page0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    c.routine();
    EXPECT_EQ(platform::current_screen(), screen_image);
    EXPECT_EQ(drawing_page(), c.drawing);
    EXPECT_EQ(visible_page(), c.visible);
  }
}

// The map prompt is typed into the text window the set-up gives page 0; the map choice's first
// selection must not take it away.
TEST_F(PageRolesTest, SelectingThePagesInForceChangesNothing) {
  platform::set_text_window(23, 30);
  work_on_page0();
  EXPECT_EQ(platform::screen_page(0).window_top, 23);
  EXPECT_EQ(platform::screen_page(0).window_bottom, 30);
}

// The instructions viewer shows a screen image of its own; the next page routine brings the
// game's back with every page as it was.
TEST_F(PageRolesTest, TheGamesScreenComesBackAfterAnotherImageWasShown) {
  for (int p = 0; p <= 3; ++p) paint_pattern(p);
  const auto page_2 = rows_of(2, 0, 479);
  const int32_t viewer = platform::create_image(640, 480, 256);
  platform::select_pages(viewer);
  work_on_page3();
  EXPECT_EQ(platform::current_screen(), screen_image);
  EXPECT_EQ(drawing_page(), 3);
  EXPECT_EQ(visible_page(), 0);
  EXPECT_EQ(rows_of(2, 0, 479), page_2);
}

}  // namespace
