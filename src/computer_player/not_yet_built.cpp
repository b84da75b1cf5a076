// Computer-player routines whose own work is still to come; each does only what its callers
// need now.
#include "computer_player/computer_player.h"
#include "state/combat_state.h"

namespace game {

// Until the reserve use exists no army comes out of the reserve.
void ai_activate_reserve() {}

// Until the planning exists every unit of a computer empire holds its position.
void ai_plan_move() {
  ai_moved = 0;
}

}  // namespace game
