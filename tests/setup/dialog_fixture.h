// The game as start-up leaves it in front of the new-game dialog: the built-in tables, the
// screen with its pages, the map viewport and the thirty neutral cities; answers are scripted.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/init_tables.h"
#include "state/game_screen.h"
#include "state/game_state.h"

namespace state_test {

class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game::init_tables();
    for (int p = 1; p <= 3; ++p) platform::copy_page(0, p);
    platform::set_viewport(1, 1, 638, 350, true);
  }

  // Each answer typed and ended with Enter, one a second from `start`; gives the next free time.
  double answer(std::initializer_list<std::string_view> lines, double start = 0.5) {
    for (std::string_view line : lines) {
      device.line_at(start, line);
      start += 1;
    }
    return start;
  }

  static std::string text_at(int page, int row, int column, int length) {
    return platform::read_page_text_row(page, row).substr(static_cast<std::size_t>(column - 1),
                                                          static_cast<std::size_t>(length));
  }
  static int pixel(int page, int x, int y) { return platform::screen_page(page).row(y)[x]; }
  // The colour of the glyph in text cell (row, column) of page `page`: its first lit pixel.
  static int glyph_color(int page, int row, int column) {
    for (int y = (row - 1) * 16; y < row * 16; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x)
        if (int c = pixel(page, x, y); c != 0) return c;
    return 0;
  }
  static int cities_kept() {
    int kept = 0;
    for (int c = 1; c <= 30; ++c) kept += game::cities(c, game::city_field::x) != 0;
    return kept;
  }
};

}  // namespace state_test
