// The acting unit's load line: what a ship, carrier or bomber carries, an aircraft's fuel and
// bombs.
#pragma once

namespace game {

// The first call in a unit's move speaks the low-fuel warning for a fighter, fighter-bomber or
// bomber with 2 fuel or less: "fuel", a delay unit, then "one" or "two". Later calls in the
// same move are silent; the unit phase clears fuel_warned for every unit.
void warn_low_fuel_once();

// Shows the acting unit's load line in field 4 of all four pages (a fighter-bomber's bombs in
// field 41 beside its fuel), from acting_load and acting_fuel as the caller left them; kinds
// with nothing to show change nothing. Ends with draw_color the acting empire's colour.
void show_unit_load_status();

}  // namespace game
