// What the new-game dialog shows: each prompt's text at its row and column, and its colour.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "display/status_lines.h"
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

class NewGamePromptsTest : public setup_test::DialogTest {
 protected:
  // Page 0's pixels outside text row `row`: the map, the panel and the other answers.
  static std::vector<uint8_t> outside_row(int row) {
    std::vector<uint8_t> kept;
    if (row > 1) kept = rows_of(0, 0, (row - 1) * 16 - 1);
    const std::vector<uint8_t> below = rows_of(0, row * 16, 479);
    kept.insert(kept.end(), below.begin(), below.end());
    return kept;
  }
};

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

TEST_F(NewGamePromptsTest, AnOverlongAnswerStaysOnItsRowAtEveryQuestion) {
  const std::string digits(300, '9'), ones(300, '1'), letters(300, 'x');
  std::vector<std::string> ten_named{"", ones, ""};
  for (int e = 1; e <= 10; ++e) ten_named.insert(ten_named.end(), {"E", "4"});
  ten_named.insert(ten_named.end(), {"", ""});
  const struct {
    const char* what;
    std::vector<std::string> lines;  // every answer, then Enter for the hand-out
    std::size_t long_one;            // the overlong answer's place in `lines`
    int row;                         // its row
  } cases[] = {
      {"cities", {digits, "1", "", "A", "4", "", ""}, 0, 24},
      {"empires", ten_named, 1, 25},
      {"items per city", {"", "1", digits, "A", "4", "", ""}, 2, 26},
      {"name", {"", "1", "", letters, "4", "", ""}, 3, 27},
      {"colour", {"", "1", "", "A", digits, "", ""}, 4, 27},
      {"delay", {"", "1", "", "A", "4", letters, ""}, 5, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    double t = device.now() + 0.5;
    std::vector<uint8_t> before;
    bool unchanged = false;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      if (i != c.long_one) {
        t = answer({c.lines[i]}, t);
        continue;
      }
      device.at(t - 0.01, [&] { before = outside_row(c.row); });
      device.type_at(t, c.lines[i]);
      t += 0.02 * static_cast<double>(c.lines[i].size()) + 0.2;
      device.at(t - 0.1, [&] { unchanged = outside_row(c.row) == before; });
      device.key_at(t, platform::plain_key(13));
      t += 1;
    }

    run_new_game_dialog();

    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(device.script_done());
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

TEST_F(NewGamePromptsTest, ANameIsHeldToWhatTheStatusLineShowsWhole) {
  const double typed = answer({"", "1", ""});
  device.line_at(typed, std::string(300, 'N'));
  answer({"4", "", ""}, typed + 300 * platform::HeadlessDevice::kKeyGap + 0.5);
  run_new_game_dialog();
  const std::string name = std::string(17, 'N') + " ";
  EXPECT_EQ(empire_name(1), name);

  // The widest status line: the longest kind label and the highest unit number, with the
  // prompt printed beside it as every pass of the order loop does.
  acting_empire = 1;
  acting_kind = kind::army;
  acting_number = 10;
  show_unit_status();
  show_order_prompts();
  EXPECT_EQ(text_at(2, 23, 1, 26), name + "ARMY 10 ");
  EXPECT_EQ(text_at(0, 23, 1, 26), name + "ARMY 10 ");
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
