// A computer unit with nothing to go for holds where it stands and is offered to the reserve.
#include "computer_player/computer_player.h"
#include "logistics/reserve.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/units.h"

namespace game {

void ai_hold_position() {
  aim_x = acting_x;
  aim_y = acting_y;
  put_in_reserve();
  // Taken into the reserve or refused, the unit makes no step this turn.
  ai_moved = 0;
}

void hold_if_over_quota() {
  // The limit as production applies it: the exact product, rounded to even.
  const platform::Real product =
      static_cast<platform::Real>(items_per_city) * cities_held(acting_empire);
  const platform::Real limit = static_cast<platform::Real>(platform::to_integer(product));
  if (equipment_count(acting_empire) > limit) {
    ai_moved = 0;
    return;
  }
  ai_hold_position();
}

}  // namespace game
