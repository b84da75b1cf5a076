// A computer empire calls one army up from its reserve before each of its units plans a move.
#include "computer_player/computer_player.h"
#include "logistics/reserve.h"
#include "platform/numeric.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
#include "state/units.h"

namespace game {

void ai_activate_reserve() {
  preset_reserve_kind = 0;
  const float e = acting_empire;
  const float k = acting_kind;
  // The acting kind's own counts open the way; what comes out is always an army. The
  // logistics limit is the exact product, not rounded: reaching it is already too many.
  const bool room_on_map = unit_count(e, k) < max_unit_number;
  const bool in_reserve = reserve_count(e, k) > 0;
  const bool under_limit = equipment_count(e) < static_cast<platform::Real>(items_per_city) *
                                                    static_cast<platform::Real>(cities_held(e));
  if (room_on_map && in_reserve && under_limit) {
    preset_reserve_kind = kind::army;
    activate_reserve();
  }
  // A human's reserve button must always find the kind unset and ask for it.
  preset_reserve_kind = 0;
}

}  // namespace game
