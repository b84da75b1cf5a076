// Movement routines that other subsystems call before the movement work has built them.
#include "movement/carrying.h"
#include "movement/fuel.h"
#include "state/game_state.h"

namespace game {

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
