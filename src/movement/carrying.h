// Carrying units: finding a carrier, boarding, leaving and riding along.
#pragma once

namespace game {

// The carrier search at the aim point: clears carrier_found, found_carrier_kind and
// found_carrier_number, then looks for an own carrier with room for the acting unit.
void find_carrier_in_reach();

}  // namespace game
