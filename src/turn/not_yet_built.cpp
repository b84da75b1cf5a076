// Turn-loop routines whose own work is still to come; each does only what its callers need now.
#include "platform/device.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "state/new_game.h"
#include "turn/turn_loop.h"

namespace game {

// Until the turn loop exists, the set-up game waits in front of its map for Esc or the window
// to close.
void play_game() {
  run_new_game_dialog();
  for (;;) {
    platform::handle_pending_events();
    platform::device().waiting("play_game");
    if (platform::read_key() == "\x1b") platform::end_program();
    platform::delay_seconds(0.02);
  }
}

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
