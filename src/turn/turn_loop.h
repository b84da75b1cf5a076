// The turn loop over the empires and the unit phase with its sections.
#pragma once

namespace game {

// Turn after turn, every empire from 1 to empire_count (counted as each turn begins) takes its
// turn; the turn number goes up by one first and the pointer is shown. Never returns: the game
// ends only when the program does.
[[noreturn]] void run_turn_loop();

// One empire's turn for acting_empire: the luck pool, the turn's own speed, colour and view, the
// theme tune, the keys typed meanwhile dropped, production, then the unit phases of its subs,
// ships and armies. The turn hook, when set, sees its start and its end.
void run_empire_turn();

// Every unit number 0 to max_unit_number (taken once) of acting_empire and acting_kind, in
// order, gets its move; returns with acting_number one past the last.
void run_unit_phase();

// Where the unit phase goes after one section of a unit's move.
enum class Next {
  Orders,     // the order loop: the player (or the computer player) gives the next step
  MoveCheck,  // the committed step is checked against the ground and stored
  Combat,     // interception, the target offer and return fire after a step
  EndMove,    // the end point of the unit's move
  Advance,    // the next unit of the phase
};

// Takes up the unit of acting_number: its move state cleared, the map and panels shown, its
// record loaded and its move's start stored, then the player asked. Advance for a slot that
// gets no move (empty, on guard, lost with its carrier, airborne over the sea).
Next take_up_unit();

// The sections of a unit's move, each telling the phase where to go next.
Next run_order_loop();
Next check_and_commit_move();
Next resolve_move_combat();
Next end_unit_move();

// Ends the acting unit's turn, whatever way it ended: the fuel-transfer offer, then the phase's
// step to the next unit number.
void advance_to_next_unit();

}  // namespace game
