// Movement routines that other subsystems call before the movement work has built them.
#include "movement/carrying.h"
#include "movement/fuel.h"
#include "state/units.h"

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

}  // namespace game
