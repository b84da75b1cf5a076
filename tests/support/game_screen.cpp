// The game's screen as start-up leaves it, for every test that draws: the pages, the message
// tables, and on request the built-in tables and a small world; with readers of text and pixels.
#include "support/game_screen.h"

#include "display/messages.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace testing_support {

// The base fixture comes first because its reset releases the screen image and sets its variable
// to 0; an image made before it would be lost.
void GameScreenTest::SetUp() {
  GameTest::SetUp();
  game::screen_image = platform::create_image(640, 480, 256);
  game::work_on_page0();
  for (int p = 1; p <= 3; ++p) platform::copy_page(0, p);
  game::set_message_tables();
}

void GameScreenTest::load_built_in_tables() {
  game::init_tables();
}

// Draws on page 3 and copies the result, so the copies must come before the terrain is read back
// from page 0. The terrain thus holds colours: 1 for sea, 8 for land, 2 for the frame.
void GameScreenTest::make_small_world() {
  game::work_on_page3();
  platform::draw_line(0, 0, 639, 351, 2, platform::LineKind::Box);
  platform::set_viewport(1, 1, 638, 350, true);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  platform::draw_line(kLandLeft, kLandTop, kLandRight, kLandBottom, 8,
                      platform::LineKind::FilledBox);
  game::work_on_page0();
  platform::copy_page(3, 0);
  platform::copy_page(3, 2);
  for (int x = 0; x < 640; ++x) {
    for (int y = 0; y < 352; ++y)
      game::terrain(x, y) = static_cast<float>(platform::read_pixel(x, y));
  }
}

std::string GameScreenTest::text_row(int page, int row) {
  return platform::read_page_text_row(page, row);
}

// Columns count from 1, and a column of 0 makes substr throw.
std::string GameScreenTest::text_at(int page, int row, int column, int length) {
  return text_row(page, row).substr(static_cast<std::size_t>(column - 1),
                                    static_cast<std::size_t>(length));
}

int GameScreenTest::pixel(int page, int x, int y) {
  return platform::screen_page(page).row(y)[x];
}

// A cell is 8 pixels wide and 16 high, counted from 1: row 27, column 20 covers x 152 to 159 and y
// 416 to 431.
std::set<int> GameScreenTest::cell_colours(int page, int row, int column) {
  platform::Image& image = platform::screen_page(page);
  std::set<int> found;
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x) found.insert(image.row(y)[x]);
  return found;
}

// Gives 0 for a cell painted wholly in colour 0.
int GameScreenTest::glyph_color(int page, int row, int column) {
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x)
      if (int c = pixel(page, x, y); c != 0) return c;
  return 0;
}

// Copies one unbroken range, both rows included, which relies on the image's rows lying directly
// behind one another.
std::vector<uint8_t> GameScreenTest::rows_of(int page, int first_y, int last_y) {
  platform::Image& image = platform::screen_page(page);
  return std::vector<uint8_t>(image.row(first_y), image.row(last_y) + image.width);
}

}  // namespace testing_support
