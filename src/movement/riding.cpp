// A rider starts its move where its carrier is, or is lost with a carrier that is gone.
#include "movement/carrying.h"
#include "state/units.h"

namespace game {

void follow_carrier() {
  acting_x = units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::x);
  acting_y = units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::y);
  units(acting_empire, acting_kind, acting_number, unit_field::x) = acting_x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = acting_y;
  if (acting_x > 0) return;
  // The carrier's slot is empty: whatever took the carrier off the map took its riders too.
  for (victim_number = 0; victim_number <= unit_field::start_y; victim_number = victim_number + 1)
    units(acting_empire, acting_kind, acting_number, victim_number) = 0;
}

}  // namespace game
