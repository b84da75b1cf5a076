// Logistics routines that other subsystems call before the logistics work has built them.
#include <cmath>

#include "display/messages.h"
#include "display/pages.h"
#include "logistics/reserve.h"
#include "state/display_state.h"
#include "state/empires.h"
#include "state/unit_kinds.h"
#include "state/units.h"

namespace game {

namespace {

bool within_reserve_reach(float x, float y) {
  return std::hypot(acting_x - x, acting_y - y) <= 16;
}

}  // namespace

// The reserve will take a unit off the map beside an own army or city; this does the same
// quietly, as it is for a computer empire's units.
void put_in_reserve() {
  work_on_page0();
  bool support = false;
  for (int n = 0; n <= max_unit_number && !support; ++n) {
    const float x = units(acting_empire, kind::army, n, unit_field::x);
    if (x == 0 || units(acting_empire, kind::army, n, unit_field::carrier_kind) > 0) continue;
    support = within_reserve_reach(x, units(acting_empire, kind::army, n, unit_field::y));
  }
  for (int c = 0; c <= city_count && !support; ++c) {
    if (cities(c, city_field::owner) != acting_empire) continue;
    support = within_reserve_reach(cities(c, city_field::x), cities(c, city_field::y));
  }
  if (!support) {
    message_text = " Can't, NO ARMY or CITY ";
    message_code = 3.004f;
    show_message();
    return;
  }
  reserve_count(acting_empire, acting_kind) += 1;
  units(acting_empire, acting_kind, acting_number, unit_field::x) = 0;
  acting_guard = 1;
}

// The activation will bring a unit out of the reserve near an own city; until then none comes.
void activate_reserve() {
  work_on_page0();
}

}  // namespace game
