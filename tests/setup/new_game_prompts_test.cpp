// What the new-game dialog shows: each prompt's text at its row and column, and its colour.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "setup/new_game.h"

namespace {

using namespace game;

struct Shown {
  double at;  // virtual time of the look, just before the next answer
  int page;
  int row;
  int column;
  std::string text;
  int color;  // of the text's first glyph
};

class NewGamePromptsTest : public setup_test::DialogTest {};

TEST_F(NewGamePromptsTest, EachQuestionStandsAtItsRowInItsColour) {
  // Cities, empires, logistics, name, colour, delay; then the pointer on city 3 and Enter.
  answer({"", "1", "", "Ann", "4", ""});
  const float x3 = cities(3, city_field::x), y3 = cities(3, city_field::y);
  device.mouse_move_at(6.2, static_cast<int>(x3) + 3, static_cast<int>(y3));
  device.key_at(7.0, platform::plain_key(13));

  const std::string legend = " 2  3  4  5  6  7  8  9  10 11 12 13 14 15 ";
  const Shown shown[] = {
      {0.4, 0, 23, 36, legend, 2},
      {0.4, 0, 24, 1, "[ENTER] # of Citys (default=30)? ", 2},
      {1.4, 0, 25, 1, "[ENTER] # of Empires? ", 2},
      {1.4, 0, 25, 40, "(test/deal options)", 2},
      {2.4, 0, 26, 1, "LOGISTICS : [ENTER] # of Items/city (2 is default, 11 is max)? ", 2},
      {3.4, 0, 27, 1, " 1 [ENTER] Name ? ", 2},
      {4.4, 0, 27, 1, " 1 [ENTER] Name ? Ann", 2},
      {4.4, 0, 27, 40, " 1 [Enter] Color#? ", 2},
      {5.4, 0, 28, 1, " [ENTER] delay (0-5, 1 is default)? ", 2},
      // The hand-out's lines stand on every page, so the map's redraw keeps them.
      {6.8, 3, 24, 1, "[space] defers, [Enter] completes", 2},
      {6.8, 0, 24, 1, "[space] defers, [Enter] completes", 2},
      {6.8, 3, 25, 1, "Ann  Point & Click", 4},
      {6.8, 0, 25, 1, "Ann  Point & Click", 4},
      {6.8, 0, 23, 1, "Norad" + std::string(21, ' '), 4},
      {6.8, 2, 23, 1, "Norad", 4},
  };
  for (const Shown& s : shown) {
    device.at(s.at, [this, s] {
      SCOPED_TRACE(s.text);
      EXPECT_EQ(text_at(s.page, s.row, s.column, static_cast<int>(s.text.size())), s.text)
          << "page " << s.page << " at " << s.at;
      EXPECT_EQ(glyph_color(s.page, s.row, s.column + (s.text[0] == ' ' ? 1 : 0)), s.color);
    });
  }
  // The colour legend: each number in its own colour.
  device.at(0.4, [this] {
    for (int n = 2; n <= 15; ++n) EXPECT_EQ(glyph_color(0, 23, 3 * n + 31), n) << n;
  });

  run_new_game_dialog();
  EXPECT_TRUE(device.script_done());
}

TEST_F(NewGamePromptsTest, TheTestGameShowsItsTwoEmpiresAndABarInTheFirstOnesColour) {
  answer({"", "0"});
  run_new_game_dialog();
  EXPECT_EQ(text_at(0, 24, 1, 17), std::string(16, '\xdb') + " ");
  EXPECT_EQ(glyph_color(0, 24, 1), 13);
  // The redraw replaced the questions typed on page 0.
  EXPECT_EQ(text_at(0, 25, 1, 20), std::string(20, ' '));
  // Both armies and both home cities in their owners' colours.
  for (auto [city, color] : {std::pair{6, 13}, std::pair{3, 15}}) {
    const int x = static_cast<int>(cities(city, city_field::x));
    const int y = static_cast<int>(cities(city, city_field::y));
    EXPECT_EQ(pixel(0, x, y), color) << city;
  }
}

}  // namespace
