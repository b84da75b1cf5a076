// The target offer's and the missiles' scene: two human empires and a computer one, and ways to
// place cities, fill the target list and watch the panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "display/messages.h"
#include "display/pages.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace combat_test {

// On the battle scene, two human empires face the computer's: 1 "HUNK " (colour 13), 2
// "MIKE " (15) and 3 "Red." (4), with the stored cities taken off the map.
class CombatTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    for (int c = 1; c <= 30; ++c) {
      for (int f = 0; f <= 5; ++f) game::cities(c, f) = 0;
    }
    game::empire_name(1) = "HUNK ";
    game::empire_name(2) = "MIKE ";
    game::empire_name(3) = "Red.";
    game::empire_color(1) = 13;
    game::empire_color(2) = 15;
    game::empire_color(3) = 4;
    game::acting_empire = 1;
    clear_targets();
    game::work_on_page0();
  }
  // No combat rule may leave an error behind.
  void TearDown() override {
    expect_no_error();
    BattleTest::TearDown();
  }

  static float field(int empire, int kind, int number, int f) {
    return game::units(empire, kind, number, f);
  }
  static bool on_map(int empire, int kind, int number) {
    return field(empire, kind, number, game::unit_field::x) != 0;
  }
  static void place_city(int city, int owner, float x, float y) {
    game::cities(city, game::city_field::owner) = static_cast<float>(owner);
    game::cities(city, game::city_field::x) = x;
    game::cities(city, game::city_field::y) = y;
  }
  // The acting unit, loaded as the unit phase leaves it, its colour the drawing colour.
  static void act_as(int empire, int kind, int number) {
    game::acting_empire = static_cast<float>(empire);
    game::acting_kind = static_cast<float>(kind);
    game::acting_number = static_cast<float>(number);
    game::load_acting_unit();
    game::draw_color = game::empire_color(empire);
  }
  // The attacker most attack tests start from: empire 1's ship 0 acting at (100, 100), aimed at
  // its own place.
  static void act_as_ship_aimed_at_itself() {
    place(1, game::kind::ship, 0, 100, 100);
    act_as(1, game::kind::ship, 0);
    game::aim_x = 100;
    game::aim_y = 100;
  }
  // Two enemies within that ship's reach: empire 2's ship 3 and empire 3's sub 10, 5 and 10
  // pixels east of it.
  static void place_two_enemies_near_the_ship() {
    place(2, game::kind::ship, 3, 105, 100);
    place(3, game::kind::sub, 10, 110, 100);
  }

  struct Row {
    int empire, kind, number;
  };
  // Rows 1 upward, the end mark after the last, as the target search leaves them.
  static void clear_targets() {
    for (int row = 0; row <= 20; ++row) {
      for (int col = 0; col <= 2; ++col) game::targets(row, col) = -1;
    }
  }
  static void set_targets(const std::vector<Row>& rows) {
    clear_targets();
    int row = 1;
    for (const Row& r : rows) {
      game::targets(row, 0) = static_cast<float>(r.empire);
      game::targets(row, 1) = static_cast<float>(r.kind);
      game::targets(row, 2) = static_cast<float>(r.number);
      ++row;
    }
  }

  // Message field 3, where every combat report stands, as page 0 shows it now.
  static std::string field3() { return panel(23, 52, 28); }

  // Watches `length` cells of text row 23 on page 0 from `column`, every 5 ms of the virtual
  // clock up to `until`: each text that comes to stand there, blanks left out, in order.
  std::shared_ptr<std::vector<std::string>> watch_row23(int column, int length, double until) {
    auto seen = std::make_shared<std::vector<std::string>>();
    for (double t = device.now(); t <= until; t += 0.005) {
      device.at(t, [seen, column, length] {
        const std::string now = panel(23, column, length);
        if (now.find_first_not_of(' ') == std::string::npos) return;
        if (seen->empty() || seen->back() != now) seen->push_back(now);
      });
    }
    return seen;
  }
  // Each text that comes to stand in message field 3.
  std::shared_ptr<std::vector<std::string>> watch_field3(double until) {
    return watch_row23(52, 28, until);
  }

  static std::string trimmed(const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  static std::vector<std::string> trimmed(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    for (const auto& s : v) out.push_back(trimmed(s));
    return out;
  }

  // The attack prompt's two notes, once per showing.
  int prompts_shown() const {
    int n = 0;
    for (const auto& r : device.records_of("melody")) n += r.detail == "o5l64ca";
    return n;
  }

  // No error was left for the trap and none reached the platform's own report.
  void expect_no_error() const {
    EXPECT_EQ(platform::pending_error_code(), 0);
    EXPECT_TRUE(device.records_of("box").empty());
  }

  // The clips asked for from the `from`th on, by file name without the folder.
  std::vector<std::string> clips_since(std::size_t from = 0) const {
    const auto all = clips();
    std::vector<std::string> out;
    for (std::size_t i = from; i < all.size(); ++i)
      out.push_back(all[i].substr(all[i].find_last_of('\\') + 1));
    return out;
  }
};

}  // namespace combat_test
