// Carrying: armies aboard ships and bombers, aircraft aboard carriers; boarding, riding along
// and leaving.
#pragma once

namespace game {

// At the start of a rider's move: puts the acting unit at its carrier's position (in acting_x,
// acting_y and its record); when the carrier's slot is empty, clears the rider's whole record,
// so acting_x is 0 and the rider is lost with its carrier.
void follow_carrier();

// In speed mode, before the move check: looks among the acting empire's units for one that
// could take the acting unit at the aim point (a ship within 12 for an army aiming at sea, a
// bomber within 5 and a clear path for one aiming at land, a carrier within 12 for a fighter or
// fighter-bomber aiming at sea), passing over full ones. Circles the aim point for each one
// accepted, with a short pause; the highest number accepted goes into carrier_found,
// found_carrier_kind and found_carrier_number, which every call clears first.
void find_carrier_in_reach();

// Boards the acting unit onto the unit the carrier search found, after its step was committed:
// the embark order, the carrier's capacity test ("Ship Full", "Carrier is FULL", "Plane is
// FULL"), its new load with the boarding notice, then the rider's carrier fields and the
// carrier's position; carry_result 1. A refused unit is put back where its move began, with
// carry_result 0.
void embark_unit();

// Decides what a carried unit's committed step means (carry_result): 0 nothing yet, 1 it leaves
// with an ordinary step, 2 it stays aboard and ends its move (a right press, release and press
// in speed mode), 3 it leaves in speed mode. An army is not let off onto the sea, nor out of a
// bomber over the sea (0). Leaving takes it off its carrier's load and clears its carrier link.
void disembark_unit();

// Takes a rider of `rider_kind` off the load of `empire`'s unit (carrier_kind, carrier_number),
// as leaving it does: one place on a ship, one on a carrier for a fighter and three for a
// fighter-bomber, and a bomber that drops its army is left without bombs. False, with nothing
// changed, for a pairing that boarding never makes.
bool drop_from_carrier_load(float empire, float rider_kind, float carrier_kind,
                            float carrier_number);

}  // namespace game
