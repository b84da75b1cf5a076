// What the game benchmarks share: a sea map with land blocks on the map pages and in
// `terrain`, and the tables a turn changes, noted once and put back before each measured run.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace bench_board {

struct Box {
  float left, top, right, bottom;
};

// The map viewport's frame and sea on page 3 with the land boxes on it, copied to pages 0 and 2
// and read into `terrain`; page 0 is left selected. The screen image must exist.
inline void draw_sea_map(std::initializer_list<Box> land) {
  game::work_on_page3();
  platform::draw_line(0, 0, 639, 351, 2, platform::LineKind::Box);
  platform::set_viewport(1, 1, 638, 350, true);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  for (const Box& b : land)
    platform::draw_line(b.left, b.top, b.right, b.bottom, 8, platform::LineKind::FilledBox);
  game::work_on_page0();
  platform::copy_page(3, 0);
  platform::copy_page(3, 2);
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 352; ++y)
      game::terrain(x, y) = static_cast<float>(platform::read_pixel(x, y));
}

// The tables a turn changes, and the generator.
struct TurnTables {
  decltype(game::units) units = game::units;
  decltype(game::cities) cities = game::cities;
  decltype(game::luck_balance) luck = game::luck_balance;
  decltype(game::hits) hits = game::hits;
  decltype(game::losses) losses = game::losses;
  decltype(game::force_value) force = game::force_value;
  decltype(game::rd_points) research = game::rd_points;
  decltype(game::equipment_count) equipment = game::equipment_count;
  decltype(game::cities_held) held = game::cities_held;
  decltype(game::presence) present = game::presence;
  decltype(game::unit_count) count = game::unit_count;
  decltype(game::reserve_count) reserve = game::reserve_count;
  float turn = game::turn_number;
  uint32_t random = platform::random_state();

  void restore() const {
    game::units = units;
    game::cities = cities;
    game::luck_balance = luck;
    game::hits = hits;
    game::losses = losses;
    game::force_value = force;
    game::rd_points = research;
    game::equipment_count = equipment;
    game::cities_held = held;
    game::presence = present;
    game::unit_count = count;
    game::reserve_count = reserve;
    game::turn_number = turn;
    platform::set_random_state(random);
  }
};

}  // namespace bench_board
