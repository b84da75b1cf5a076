// The thirty cities of the built-in world at their stored places.
#include "platform/events.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace game {

// The stored pairs count in units of two map pixels, below an 8-pixel top strip.
void load_city_positions() {
  city_count = 30;
  empire_color(0) = 2;
  const float last = city_count;
  for (acting_number = 1; acting_number <= last; ++acting_number) {
    platform::handle_pending_events();
    cities(acting_number, city_field::x) = read_data_value(kCityPositionList, data_read_position);
    cities(acting_number, city_field::y) = read_data_value(kCityPositionList, data_read_position);
  }
  for (acting_number = 1; acting_number <= last; ++acting_number) {
    platform::handle_pending_events();
    cities(acting_number, city_field::x) = cities(acting_number, city_field::x) * 2;
    cities(acting_number, city_field::y) = cities(acting_number, city_field::y) * 2 + 8;
  }
}

}  // namespace game
