// The production turn: each empire's cities earn research points and turn their purchase orders
// into new units.
#pragma once

namespace game {

// The production turn of acting_empire, run by the turn loop before its unit phases: the unit
// panel recounts its holdings, its cities are worked in turn (run_city_production), and the map
// is redrawn once on page 0 to show what was made.
void produce_for_empire();

// The city loop of the production turn over cities 1 to city_count, acting_number being the
// city worked: each own city on the map draws its research points and works one turn on its
// order; a finished order credits its cost to force_value and goes to the reserve when the
// empire is over its logistics limit (ICBMs never are), else to place_completed_unit.
void run_city_production();

// Puts the unit of kind acting_kind that city acting_number has just finished into the lowest
// free unit number of acting_empire, fitted out and placed beside the city (page 2 is then the
// drawing page). No free number, or no land or sea near the city for it: one more unit in the
// reserve, with a short tick, and nothing lost.
void place_completed_unit();

}  // namespace game
