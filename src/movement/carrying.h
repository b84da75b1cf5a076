// Carrying: units riding on ships, carriers and bombers.
#pragma once

namespace game {

// A carried acting unit takes its carrier's position (acting_x, acting_y and its record); when
// the carrier's slot is empty the rider's whole record is cleared and acting_x reads 0.
void follow_carrier();

// The carrier search at the aim point: clears carrier_found, found_carrier_kind and
// found_carrier_number, then looks for an own carrier with room for the acting unit.
void find_carrier_in_reach();

}  // namespace game
