// A small world with the game's tables for the production and reserve tests: cities and units
// placed by hand, the generator replayed to count draws, and the messages of field 3 watched.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/map_fixture.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "platform/text.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace logistics_test {

// Sea everywhere but the land block x 200..299, y 100..179 (on pages 0, 2 and 3); empire 1
// (colour 13) is human and acts, empire 2 (colour 6) is a computer empire; no city is held.
class LogisticsTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::init_tables();
    game::cities.fill(0);
    game::city_count = 30;
    game::empire_count = 2;
    game::empire_name(1) = "HUNK ";
    game::empire_name(2) = "Red.";
    game::empire_color(1) = 13;
    game::empire_color(2) = 6;
    game::draw_color = 13;
    game::acting_empire = 1;
    game::items_per_city = 11;
    game::delay_unit = 1;
  }

  // A fresh start for the next case of a table: no units, reserves, cities or scores, and the
  // clean map back on page 2.
  static void clear_play() {
    game::units.fill(0);
    game::cities.fill(0);
    game::reserve_count.fill(0);
    game::equipment_count.fill(0);
    game::cities_held.fill(0);
    game::force_value.fill(0);
    game::rd_points.fill(0);
    game::items_per_city = 11;
    platform::copy_page(3, 2);
  }

  static void give_city(int city, float owner, float x, float y, float order_kind = 0,
                        float progress = 0) {
    game::cities(city, game::city_field::owner) = owner;
    game::cities(city, game::city_field::x) = x;
    game::cities(city, game::city_field::y) = y;
    game::cities(city, game::city_field::order_kind) = order_kind;
    game::cities(city, game::city_field::required) = game::kind_cost(order_kind);
    game::cities(city, game::city_field::progress) = progress;
  }

  static void place_unit(float empire, float kind, float number, float x, float y) {
    game::units(empire, kind, number, game::unit_field::x) = x;
    game::units(empire, kind, number, game::unit_field::y) = y;
    game::units(empire, kind, number, game::unit_field::start_x) = x;
    game::units(empire, kind, number, game::unit_field::start_y) = y;
  }

  static float field(float empire, float kind, float number, int f) {
    return game::units(empire, kind, number, f);
  }

  // Paints a filled box of one colour on page 2, the clean map both searches read in the end.
  static void paint_page2(int x1, int y1, int x2, int y2, int colour) {
    game::work_on_page2();
    platform::draw_line(x1, y1, x2, y2, colour, platform::LineKind::FilledBox);
    game::work_on_page0();
  }

  // How many numbers the generator gave between the two states.
  static int draws_between(uint32_t from, uint32_t to) {
    platform::set_random_state(from);
    for (int n = 0; n < 1 << 20; ++n) {
      if (platform::random_state() == to) return n;
      platform::generate_random();
    }
    return -1;
  }

  // The next numbers of the generator from `state`, as it will give them.
  static std::vector<platform::Real> numbers_from(uint32_t state, int count) {
    platform::set_random_state(state);
    std::vector<platform::Real> out;
    for (int i = 0; i < count; ++i) out.push_back(platform::generate_random());
    platform::set_random_state(state);
    return out;
  }

  // A pointer record queued now, read by the next mouse read; and later ones at set times.
  static void move_to(int x, int y) {
    const platform::MouseEvent from = platform::newest_mouse_event();
    platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
  }
  static void button(uint32_t bit, bool down) {
    const platform::MouseEvent at = platform::newest_mouse_event();
    platform::queue_mouse_button(bit, down, at.x, at.y);
  }
  // The centre of command-bar button b (three rows of five, 128 by 16 pixels, from y 432).
  static int bar_x(int b) { return (b % 5) * 128 + 64; }
  static int bar_y(int b) { return 432 + (b / 5) * 16 + 8; }

  // Every text that message field 3 (row 23, columns 52 to 79) of page 0 shows from now for
  // `seconds` of game time, each once per appearance, trimmed.
  std::shared_ptr<std::vector<std::string>> watch_field3(double seconds = 30) {
    auto seen = std::make_shared<std::vector<std::string>>();
    auto last = std::make_shared<std::string>();
    const double end = device.now() + seconds;
    for (double t = device.now(); t < end; t += 0.01) {
      device.at(t, [seen, last] {
        std::string text = platform::read_page_text_row(0, 23).substr(51, 28);
        text.erase(text.find_last_not_of(' ') + 1);
        if (text != *last && !text.empty())
          seen->push_back(text.substr(text.find_first_not_of(' ')));
        *last = text;
      });
    }
    return seen;
  }

  // The details of the device's records of one kind, in order.
  std::vector<std::string> heard(const char* kind) const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of(kind)) out.push_back(r.detail);
    return out;
  }
  int count_heard(const char* kind, const std::string& detail) const {
    int n = 0;
    for (const auto& r : device.records_of(kind)) n += r.detail == detail;
    return n;
  }
};

}  // namespace logistics_test
