// A finished order becomes a unit: its number, its spot beside the city, its load and fuel.
#include "display/pages.h"
#include "display/sounds.h"
#include "logistics/placement.h"
#include "logistics/production.h"
#include "state/game_state.h"

namespace game {

namespace {

// The unit exists only as a count in the reserve, with no record and no tie to its city.
void send_to_reserve() {
  reserve_count(acting_empire, acting_kind) = reserve_count(acting_empire, acting_kind) + 1;
  play_tone_6000hz();
}

void find_free_number() {
  scratch_number = -1;
  const float last_number = max_unit_number;
  for (placement_spread = 0; placement_spread <= last_number;
       placement_spread = placement_spread + 1) {
    if (units(acting_empire, acting_kind, placement_spread, unit_field::x) == 0) {
      scratch_number = placement_spread;
      return;
    }
  }
}

// The record of unit scratch_number, which the placement has just given its spot.
void fit_out() {
  acting_x = point_x;
  acting_y = point_y;
  units(acting_empire, acting_kind, scratch_number, unit_field::x) = acting_x;
  units(acting_empire, acting_kind, scratch_number, unit_field::y) = acting_y;
  // A new missile stands ready on guard.
  if (is_kind(acting_kind, kind::icbm))
    units(acting_empire, acting_kind, scratch_number, unit_field::guard) = 1;
  units(acting_empire, acting_kind, scratch_number, unit_field::load) = kind_load(acting_kind);
  units(acting_empire, acting_kind, scratch_number, unit_field::fuel) = kind_fuel(acting_kind);
}

}  // namespace

void place_completed_unit() {
  find_free_number();
  if (scratch_number == -1) {
    send_to_reserve();
    return;
  }
  for (int f = unit_field::heading; f <= unit_field::start_y; ++f)
    units(acting_empire, acting_kind, scratch_number, f) = 0;
  const bool counted = counts_as_equipment(acting_kind);
  if (counted) equipment_count(acting_empire) = equipment_count(acting_empire) + 1;
  acting_x = cities(acting_number, city_field::x);
  acting_y = cities(acting_number, city_field::y);
  placement_spread = 6;
  // The unit's first move starts at its city, so the map shows its track from there.
  units(acting_empire, acting_kind, scratch_number, unit_field::start_x) = acting_x;
  units(acting_empire, acting_kind, scratch_number, unit_field::start_y) = acting_y;
  work_on_page2();
  Spot spot;
  if (is_sea_kind(acting_kind)) {
    play_glue();
    spot = place_near_city_at_sea();
  } else {
    spot = place_near_city_on_land();
  }
  if (spot == Spot::None) {
    // Nowhere beside this city for it: the slot stays free (x 0) and the unit waits in the
    // reserve, no longer counted on the map.
    if (counted) equipment_count(acting_empire) = equipment_count(acting_empire) - 1;
    send_to_reserve();
    return;
  }
  fit_out();
}

}  // namespace game
