// The default set-up: six empires, four computer and two human, and a random deal of the cities
// in play among the first of them.
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

void name_default_empire(int empire, const char* name, float color) {
  empire_name(empire) = name;
  empire_color(empire) = color;
}

Real quota() {
  return platform::floor(Real{deal_total} / deal_empire_count);
}

}  // namespace

void deal_default_empires() {
  deal_empire_count = -empire_count;
  max_unit_number = 10;
  luck_compensation = 1;
  empire_count = 6;
  delay_unit = 0;
  // A "." in a name makes a computer empire; the human names end in the blank that the dialog
  // gives every typed name.
  name_default_empire(4, "Bluto.", 9);
  name_default_empire(3, "Aqua.", 3);
  name_default_empire(2, "Ogre.", 6);
  name_default_empire(1, "Red.", 4);
  name_default_empire(5, "HUNK ", 13);
  name_default_empire(6, "KONG ", 15);

  // Each empire gets the same share of the cities still on the map; the rest stay neutral.
  do {
    platform::handle_pending_events();
    deal_total = static_cast<float>(platform::floor(Real{scratch_number} / deal_empire_count) *
                                    deal_empire_count);
    acting_number = platform::floor(Real{platform::generate_random()} * 30) + 1;
    if (cities(acting_number, city_field::x) == 0 || cities(acting_number, city_field::owner) > 0)
      continue;
    approach_slack = platform::floor(Real{platform::generate_random()} * deal_empire_count) + 1;
    if (owned_count(approach_slack) == quota()) continue;
    cities(acting_number, city_field::owner) = approach_slack;
    owned_count(approach_slack) = owned_count(approach_slack) + 1;
    dealt_count = dealt_count + 1;
  } while (dealt_count < deal_total);

  first_named_empire = deal_empire_count + 1;
}

}  // namespace game
