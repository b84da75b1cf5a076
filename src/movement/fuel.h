// Aircraft fuel: burning it, landing, and the transfer from a refueler bomber.
#pragma once

namespace game {

// The fuel-transfer offer at the end of a unit's turn; nothing while refueler_number is -1, the
// tank is full or the unit landed in this move.
void transfer_fuel();

// The landing check of the acting unit: landing_state, and landed for an aircraft at a base.
void check_landing();

// An aircraft's search for an own bomber near the aim point to refuel from (refueler_number).
void find_refueler();

// Command-bar button 13: a bomber at a base switches between bomber and refueler.
void toggle_bomber_role();

}  // namespace game
