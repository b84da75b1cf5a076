// Movement routines that other subsystems call before the movement work has built them.
#include "movement/aiming.h"
#include "platform/numeric.h"
#include "state/game_state.h"

namespace game {

// Until the path check exists every path is clear; only its length is measured.
void check_path() {
  const platform::Real dx = aim_x - acting_x;
  const platform::Real dy = aim_y - acting_y;
  dir_length = static_cast<float>(platform::compute_square_root(dx * dx + dy * dy));
  path_clear = 1;
}

}  // namespace game
