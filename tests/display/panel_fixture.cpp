// A game screen with pages 0 to 3 for the panel tests, and ways to read the panel back.
#include "panel_fixture.h"

#include "display/messages.h"
#include "display/pages.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace display_test {

void PanelTest::SetUp() {
  GameTest::SetUp();
  game::screen_image = platform::create_image(640, 480, 256);
  game::work_on_page0();
  for (int p = 1; p <= 3; ++p) platform::copy_page(0, p);
  game::set_message_tables();
  game::draw_color = 14;  // the dialog's and the turns' colours are never 0
}

std::string PanelTest::text_row(int page, int row) {
  return platform::read_page_text_row(page, row);
}

std::string PanelTest::text_at(int page, int row, int column, int length) {
  return text_row(page, row).substr(static_cast<std::size_t>(column - 1),
                                    static_cast<std::size_t>(length));
}

int PanelTest::pixel(int page, int x, int y) {
  return platform::screen_page(page).row(y)[x];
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

std::vector<uint8_t> PanelTest::rows_of(int page, int first_y, int last_y) {
  platform::Image& image = platform::screen_page(page);
  return std::vector<uint8_t>(image.row(first_y), image.row(last_y) + image.width);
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

std::set<int> PanelTest::cell_colours(int page, int row, int column) {
  platform::Image& image = platform::screen_page(page);
  std::set<int> found;
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x) found.insert(image.row(y)[x]);
  return found;
}

}  // namespace display_test
