// Computer-player routines whose own work is still to come; each does only what its callers
// need now.
#include "computer_player/computer_player.h"
#include "state/combat_state.h"
#include "state/units.h"

namespace game {

// The target choice will rate every foreign city and enemy army by path cost; until then it
// records nothing, so every computer unit holds.
void ai_choose_target() {
  victim_kind = 0;
  target_cost = best_city_cost;
}

// The search will try random spots within one move for a safer one; until then the aim stays
// where the approach put it.
void ai_search_position() {
  searched = 1;
}

}  // namespace game
