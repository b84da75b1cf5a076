// Movement routines that other subsystems call before the movement work has built them.
#include "movement/carrying.h"
#include "movement/fuel.h"
#include "state/game_state.h"

namespace game {

// The rider moves with its carrier, or is lost with it; the carrying work will build the whole
// rule, riding order included.
void follow_carrier() {
  acting_x = units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::x);
  acting_y = units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::y);
  units(acting_empire, acting_kind, acting_number, unit_field::x) = acting_x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = acting_y;
  if (acting_x > 0) return;
  for (int field = unit_field::heading; field <= unit_field::start_y; ++field)
    units(acting_empire, acting_kind, acting_number, field) = 0;
}

// The fuel work will offer a refueler's fuel here; the kinds that move never have a refueler.
void transfer_fuel() {}

// The real search finds a ship, carrier or bomber near the aim; for now none is ever found.
void find_carrier_in_reach() {
  carrier_found = 0;
  found_carrier_kind = 0;
  found_carrier_number = 0;
}

// The real check lands aircraft at an own army or city; the kinds that move never land.
void check_landing() {
  landing_state = 0;
}

// The real search looks for a refueler for aircraft; the kinds that move have none.
void find_refueler() {}

// The real toggle also refills the bomber for its new role; for now it only switches the role.
void toggle_bomber_role() {
  if (is_kind(acting_kind, kind::bomber) && landing_state == 2) bomber_role = 1 - bomber_role;
}

}  // namespace game
