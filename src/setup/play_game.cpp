// The game routine: the new-game dialog once, then the turn loop for as long as the program runs.
#include "setup/play_game.h"

#include "setup/new_game.h"
#include "turn/turn_loop.h"

namespace game {

void play_game() {
  run_new_game_dialog();
  run_turn_loop();
}

}  // namespace game
