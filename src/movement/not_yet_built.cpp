// Movement routines that other subsystems call before the movement work has built them.
#include "movement/carrying.h"
#include "movement/fuel.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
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

// The kinds that take moves burn no fuel; the fuel work will charge the aircraft here.
void burn_fuel() {}

// Boarding as the carrying work will do it, less the carrier's load, voices and messages.
void embark_unit() {
  carry_result = 0;
  if (is_kind(acting_kind, kind::ship) || acting_kind > kind::fighter_bomber) return;
  if (found_carrier_kind == 0) return;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_number) =
      found_carrier_number;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind) = found_carrier_kind;
  units(acting_empire, acting_kind, acting_number, unit_field::x) =
      units(acting_empire, found_carrier_kind, found_carrier_number, unit_field::x);
  units(acting_empire, acting_kind, acting_number, unit_field::y) =
      units(acting_empire, found_carrier_kind, found_carrier_number, unit_field::y);
  carry_result = 1;
}

// The carrying work's decision by speed mode, the left click and the right button's press,
// release and press; a unit that leaves is let go of its carrier without its load, voice or
// the test of the ground it is put down on.
void disembark_unit() {
  if (speed_mode == 0 && mouse_left == 1) {
    carry_result = 1;
  } else if (speed_mode == 0 && mouse_left == 0) {
    carry_result = 0;
  } else if (mouse_right == 0 && carry_click_phase == 1) {
    carry_click_phase = 2;
    carry_result = 0;
  } else if (mouse_right == 1 && carry_click_phase == 0) {
    carry_click_phase = 1;
    carry_result = 0;
  } else if (mouse_right == 1 && carry_click_phase == 2) {
    carry_click_phase = 3;
    carry_result = 2;
  } else if (mouse_left == 1) {
    carry_result = 3;
  } else {
    carry_result = 0;
  }
  if (carry_result != 1 && carry_result != 3) return;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_number) = 0;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind) = 0;
  acting_carrier_kind = 0;
  acting_carrier_number = 0;
}

}  // namespace game
