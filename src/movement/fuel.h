// Aircraft fuel: the fuel of a move and the crash of an empty tank, landing at a base, the
// bomber's two roles, and taking fuel in the air from a refueler bomber.
#pragma once

namespace game {

// At the end of a move of a fighter, fighter-bomber, carrier or bomber that is still on the
// map: one unit of fuel, then the landing check and the fuel-transfer offer; a tank then at 0 or
// below brings "CRASHED", the crash sound and the unit's removal with its cargo and its loss.
void burn_fuel();

// The landing check of an acting fighter, fighter-bomber or bomber (landing_state 0 for every
// other unit): 2 aboard a carrier, or less than 16 from an own army or (aim not at sea) an own
// city while not over the sea: refilled from its kind's tank and bombs (3 for a bomber carrying
// an army: fuel only), circled, and beside a base the rising scale and landed 1. 1 when a base
// is near the aim point or the unit is over the sea beside one: the aim is circled, nothing
// refilled. Otherwise 0. Except at 1, stores fuel and load and shows the load line.
void check_landing();

// Command-bar button 13: a bomber landed at a base (landing_state 2) switches role by the one
// game-wide bomber_role: refueler (fuel 10, no bombs, the refueler voice) or bomber (fuel 6,
// four bombs). Any other acting unit is left alone.
void toggle_bomber_role();

// For an acting fighter, fighter-bomber or bomber: refueler_number := the highest-numbered other
// bomber of its empire within 8 of the aim point (each circled, with a short pause), or -1; the
// refueler's fuel is reported in field 5.
void find_refueler();

// Offers the acting aircraft fuel from the refueler, " Fuel Transfer {1/0} ?": each left click
// moves one unit, with the alert tone and the refueler's fuel shown, until the tank is full,
// the refueler is dry or the right button declines. No offer to a unit that landed this move,
// is off the map or is full, and none for a computer empire.
void transfer_fuel();

}  // namespace game
