// The test set-up: two computer empires, each with one city and an army standing on it, that
// play the game by themselves.
#include <string>

#include "display/map_redraw.h"
#include "display/messages.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kCitySlots = 30;

// A city the city count removed lies at (0, 0).
bool on_map(int city) {
  return cities(city, city_field::x) != 0;
}

// The empire's own home city while it is on the map; else the first city on the map, in city
// order, that `taken` (the other empire's city, or 0) is not; 0 when no city is left for it.
int home_city(int own, int taken) {
  if (on_map(own) && own != taken) return own;
  for (int city = 1; city <= kCitySlots; ++city)
    if (on_map(city) && city != taken) return city;
  return 0;
}

// Without a city the empire has its name and colour but no army: an army written at a removed
// city's (0, 0) would be a unit that never exists.
void place_test_empire(float empire, const std::string& name, float color, int home) {
  acting_empire = empire;
  empire_name(acting_empire) = name;
  empire_color(acting_empire) = color;
  if (home == 0) return;
  city_index = static_cast<float>(home);
  cities(city_index, city_field::owner) = acting_empire;
  // The army's move starts where it stands, so the map draws no track to it from the corner.
  for (int field : {unit_field::x, unit_field::start_x})
    units(acting_empire, kind::army, 0, field) = cities(city_index, city_field::x);
  for (int field : {unit_field::y, unit_field::start_y})
    units(acting_empire, kind::army, 0, field) = cities(city_index, city_field::y);
}

}  // namespace

void setup_test_game() {
  empire_count = 2;
  max_unit_number = 10;
  items_per_city = 1;
  luck_compensation = 1;
  delay_unit = 0;
  // Both names begin with ".", so both empires are computer empires.
  const int first_home = home_city(6, 0);
  place_test_empire(1, ".Pinky ", 13, first_home);
  place_test_empire(2, ".Sissy ", 15, home_city(3, first_home));
  redraw_map_display();
  // A bar of blocks in the first empire's colour.
  draw_color = 13;
  message_code = 4.01f;
  show_message();
}

}  // namespace game
