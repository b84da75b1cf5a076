// A game screen with pages 0 to 3 for the panel tests, and ways to read the panel back.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/game_test.h"

namespace display_test {

// n blanks: how an erased stretch of a text row reads back.
inline std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

class PanelTest : public testing_support::GameTest {
 protected:
  void SetUp() override;

  // The 80 bytes of text row `row` on page `page`.
  static std::string text_row(int page, int row);
  // `length` bytes of text from (row, column) on page `page`.
  static std::string text_at(int page, int row, int column, int length);
  // The palette index of pixel (x, y) on page `page`.
  static int pixel(int page, int x, int y);
  // Fills page `page` with a pattern of map colours, so that what is not redrawn shows.
  static void paint_pattern(int page);
  // Every pixel of page `page` in rows first_y to last_y.
  static std::vector<uint8_t> rows_of(int page, int first_y, int last_y);
  static int drawing_page();
  static int visible_page();
  // The foreground and background colours of page `page`.
  static int foreground(int page);
  static int background(int page);
  // The palette indices painted in text cell (row, column) of page `page`: the glyph's colour
  // and its background, or one colour for a blank.
  static std::set<int> cell_colours(int page, int row, int column);
};

}  // namespace display_test
