// The steps that take up one unit number of the unit phase, in the order take_up_unit runs them.
#pragma once

#include "turn/turn_loop.h"

namespace game {

// Nothing of the last unit's move reaches this one: its clicks, landing, refueler, carrier
// search, low-fuel warning, zoom window, roll and command-bar choice are cleared.
void reset_move_state();

// last_army_number: the acting empire's highest army number on the map (0 for none, and always
// 0 outside the army phase). At that number of the army phase a human empire hears the
// production voice.
void find_last_army();

// The fresh map with the pointer centred and hidden, the slot loaded with its move's start
// stored, typed keys dropped, the message rows blanked and the normal step length.
void prepare_unit();

// Holds a human empire's unit until both mouse buttons are up, taking up the click of a
// release; a computer empire's unit never waits on the human and starts with both at 0.
void wait_for_buttons_up();

// The status line, the ride with a carrier and the panels; false for a unit that gets no move
// (lost with its carrier, on guard, an army in a bomber over the sea), with ground_color read
// under the others.
bool ready_unit();

// The computer player is asked first, with path_clear then set for its step; then the route of
// route_after_answer.
Next dispatch_unit();

// By the computer player's answer: a human empire's unit (ai_request -1 or less) goes to the
// order loop; a computer empire's unit to the move check when it aimed a step (ai_moved 1) and
// to the end of its move otherwise, never to the order loop.
Next route_after_answer();

}  // namespace game
