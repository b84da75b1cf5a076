// Set-up routines whose own work is still to come; each does only what its callers need now.
#include "platform/device.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "setup/new_game.h"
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

}  // namespace game
