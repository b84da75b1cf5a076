// The game's screen as start-up leaves it, for every test that draws: the pages, the message
// tables, and on request the built-in tables and a small world; with readers of text and pixels.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/game_test.h"

namespace testing_support {

class GameScreenTest : public GameTest {
 protected:
  // The 640 by 480 screen image with pages 0 to 3 blank, page 0 drawing and shown, and the
  // message tables.
  void SetUp() override;

  // The one-time initialisation's tables: the world outline, the cities, the symbols, the unit
  // rules, the names, the messages and the sounds.
  static void load_built_in_tables();

  // Sea everywhere but a land block at x 200..299, y 100..179; the map viewport (1, 1)-(638, 350)
  // with its colour-2 frame on page 3, copied to pages 0 and 2; terrain read back from page 0.
  static constexpr int kLandLeft = 200, kLandTop = 100, kLandRight = 299, kLandBottom = 179;
  static void make_small_world();

  // The 80 bytes of text row `row` on page `page`, and `length` of them from `column`.
  static std::string text_row(int page, int row);
  static std::string text_at(int page, int row, int column, int length);
  // The palette index of pixel (x, y) on page `page`.
  static int pixel(int page, int x, int y);
  // The palette indices painted in text cell (row, column): the glyph's colour and its
  // background, or one colour for a blank.
  static std::set<int> cell_colours(int page, int row, int column);
  // The colour of the glyph in text cell (row, column): its first pixel not in colour 0.
  static int glyph_color(int page, int row, int column);
  // Every pixel of page `page` in rows first_y to last_y.
  static std::vector<uint8_t> rows_of(int page, int first_y, int last_y);
};

}  // namespace testing_support
