// A small world with three empires, for the combat tests: units placed by hand, the panel's
// text and colours read back, and the clips the game asked for.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "display/map_fixture.h"
#include "platform/random.h"
#include "platform/text.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace combat_test {

class BattleTest : public testing_support::MapTest {
 protected:
  // Empire 1 "Red." (colour 4) and 3 "Ogre." (6) are computer empires; 2 "HUNK " (13) is human.
  static constexpr int kRed = 1, kHunk = 2, kOgre = 3;

  void SetUp() override {
    MapTest::SetUp();
    game::init_tables();
    game::empire_count = 3;
    game::empire_name(kRed) = "Red.";
    game::empire_name(kHunk) = "HUNK ";
    game::empire_name(kOgre) = "Ogre.";
    game::empire_color(kRed) = 4;
    game::empire_color(kHunk) = 13;
    game::empire_color(kOgre) = 6;
    game::human_delay = 1;
    game::delay_unit = 1;
    game::luck_compensation = 1;
    game::acting_empire = kRed;
    game::acting_kind = game::kind::ship;
    game::acting_number = 0;
  }

  // Puts a unit on the map; the other fields of its record are 0.
  static void place(int empire, int kind, int number, float x, float y) {
    for (int f = 0; f <= 12; ++f) game::units(empire, kind, number, f) = 0;
    game::units(empire, kind, number, game::unit_field::x) = x;
    game::units(empire, kind, number, game::unit_field::y) = y;
  }
  // Puts a unit aboard a transport of its own empire.
  static void board(int empire, int kind, int number, int carrier_kind, int carrier_number) {
    game::units(empire, kind, number, game::unit_field::carrier_kind) = carrier_kind;
    game::units(empire, kind, number, game::unit_field::carrier_number) = carrier_number;
  }
  static std::vector<float> record(int empire, int kind, int number) {
    std::vector<float> out;
    for (int f = 0; f <= 12; ++f) out.push_back(game::units(empire, kind, number, f));
    return out;
  }
  static bool empty(int empire, int kind, int number) {
    return record(empire, kind, number) == std::vector<float>(13, 0.0f);
  }

  // `length` characters of text row `row` on page 0 from `column`.
  static std::string panel(int row, int column, int length) {
    return platform::read_page_text_row(0, row).substr(column - 1, length);
  }
  // The colours painted in one text cell of page 0.
  static std::set<int> cell_colours(int row, int column) {
    std::set<int> out;
    for (int y = (row - 1) * 16; y < row * 16; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x) out.insert(pixel(0, x, y));
    return out;
  }

  // Sets the generator so that its next number is r (a multiple of 2^-24 below 1), or the one
  // `later` numbers after the next.
  static void next_draw_is(double r, int later = 0) {
    constexpr uint32_t kMultiplier = 16598013, kIncrement = 12820163, kMask = 0xFFFFFF;
    uint32_t inverse = kMultiplier;  // Newton's steps double the bits that are right each time
    for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
    auto state = static_cast<uint32_t>(r * 16777216.0);
    for (int step = 0; step <= later; ++step) state = ((state - kIncrement) * inverse) & kMask;
    platform::set_random_state(state);
  }

  // The clips asked for so far, by the names they were loaded by.
  std::vector<std::string> clips() const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of("sound")) out.push_back(r.detail);
    return out;
  }
};

}  // namespace combat_test
