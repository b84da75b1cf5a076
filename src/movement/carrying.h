// Carrying: units riding on ships, carriers and bombers.
#pragma once

namespace game {

// A carried acting unit takes its carrier's position (acting_x, acting_y and its record); when
// the carrier's slot is empty the rider's whole record is cleared and acting_x reads 0.
void follow_carrier();

// Boards the acting unit onto the carrier found (found_carrier_kind, found_carrier_number) after
// its step was committed; carry_result 1 when it is aboard, 0 when not.
void embark_unit();

// What a carried unit's committed step means, in carry_result: 0 nothing yet, 1 it leaves with
// an ordinary step, 2 it stays aboard and ends its move, 3 it leaves in speed mode.
void disembark_unit();

}  // namespace game
