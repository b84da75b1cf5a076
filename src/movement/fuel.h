// Aircraft fuel: landing at a base, refuelers and the bomber's two roles.
#pragma once

namespace game {

// The landing check of the acting unit: landing_state, and landed for an aircraft at a base.
void check_landing();

// An aircraft's search for an own bomber near the aim point to refuel from (refueler_number).
void find_refueler();

// Command-bar button 13: a bomber at a base switches between bomber and refueler.
void toggle_bomber_role();

}  // namespace game
