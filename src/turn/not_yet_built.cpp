// Turn-loop routines whose own work is still to come; each does only what its callers need now.
#include "turn/turn_loop.h"

namespace game {

// Until the move check exists, a step ends the move.
Next check_and_commit_move() {
  return Next::EndMove;
}

// Until the combat stage exists, nothing fights after a step.
Next resolve_move_combat() {
  return Next::EndMove;
}

// Until the end of a move exists, the phase goes on with the next unit.
Next end_unit_move() {
  return Next::Advance;
}

}  // namespace game
