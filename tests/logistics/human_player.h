// Empire 1 as the player at the command bar, for the tests of what the player's clicks order.
#pragma once

#include "setup/init_tables.h"
#include "state/game_state.h"

namespace logistics_test {

// The built-in tables; empire 1 "HUNK " (colour 12, the drawing colour) acts against "Red.",
// every pause one unit long; thirty cities.
inline void seat_human_player() {
  game::init_tables();
  game::empire_name(1) = "HUNK ";
  game::empire_name(2) = "Red.";
  game::empire_color(1) = 12;
  game::draw_color = 12;
  game::delay_unit = 1;
  game::human_delay = 1;
  game::city_count = 30;
  game::acting_empire = 1;
}

}  // namespace logistics_test
