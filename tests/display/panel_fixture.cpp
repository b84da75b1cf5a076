// A game screen with pages 0 to 3 for the panel tests, and ways to read the panel back.
#include "panel_fixture.h"

#include "platform/pages.h"
#include "state/game_state.h"

namespace display_test {

void PanelTest::SetUp() {
  GameScreenTest::SetUp();
  game::draw_color = 14;  // the dialog's and the turns' colours are never 0
}

void PanelTest::paint_pattern(int page) {
  platform::Image& image = platform::screen_page(page);
  for (int y = 0; y < image.height; ++y) {
    uint8_t* row = image.row(y);
    for (int x = 0; x < image.width; ++x) {
      if (y >= 352)
        row[x] = y <= 432 ? 8 : y <= 463 ? 20 : 21;  // the panel bands under the map
      else
        row[x] = ((x / 7 + y / 5 + page) % 3 == 0) ? 1 : 8;
    }
  }
}

int PanelTest::drawing_page() {
  return platform::drawing_page_number();
}

int PanelTest::visible_page() {
  return platform::visible_page_number();
}

int PanelTest::foreground(int page) {
  return platform::screen_page(page).foreground;
}

int PanelTest::background(int page) {
  return platform::screen_page(page).background;
}

}  // namespace display_test
