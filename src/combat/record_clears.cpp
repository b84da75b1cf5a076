// Emptying one slot of the unit table, named by the acting, the victim or the probe triple.
#include "combat/destruction.h"
#include "state/units.h"

namespace game {

namespace {

// Field by field, so that a triple outside the table reports each store and changes nothing.
void clear_record(float empire, float kind, float number) {
  for (int field = unit_field::heading; field <= unit_field::start_y; ++field)
    units(empire, kind, number, field) = 0;
}

}  // namespace

void clear_acting_unit() {
  clear_record(acting_empire, acting_kind, acting_number);
}

void clear_victim_unit() {
  clear_record(victim_empire, victim_kind, victim_number);
}

void clear_probe_unit() {
  clear_record(probe_empire, probe_kind, probe_number);
}

}  // namespace game
