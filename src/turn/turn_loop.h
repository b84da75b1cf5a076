// The game routine, the turn loop over the empires and the unit phase with its sections.
#pragma once

namespace game {

// Runs the new-game dialog and then the turn loop; it never returns.
[[noreturn]] void play_game();

// Where the unit phase goes after one section of a unit's move.
enum class Next {
  Orders,     // the order loop: the player (or the computer player) gives the next step
  MoveCheck,  // the committed step is checked against the ground and stored
  Combat,     // interception, the target offer and return fire after a step
  EndMove,    // the end point of the unit's move
  Advance,    // the next unit of the phase
};

// The sections of a unit's move, each telling the phase where to go next.
Next run_order_loop();
Next check_and_commit_move();
Next resolve_move_combat();
Next end_unit_move();

}  // namespace game
