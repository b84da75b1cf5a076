// The test set-up: two computer empires, each with one city and an army standing on it, that
// play the game by themselves.
#include <string>

#include "display/map_redraw.h"
#include "display/messages.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

void place_test_empire(float empire, const std::string& name, float color, float home) {
  acting_empire = empire;
  empire_name(acting_empire) = name;
  empire_color(acting_empire) = color;
  city_index = home;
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
  place_test_empire(1, ".Pinky ", 13, 6);
  place_test_empire(2, ".Sissy ", 15, 3);
  redraw_map_display();
  // A bar of blocks in the first empire's colour.
  draw_color = 13;
  message_code = 4.01f;
  show_message();
}

}  // namespace game
