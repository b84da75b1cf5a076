// Movement routines that other subsystems call before the movement work has built them.
#include "movement/aiming.h"
#include "state/input_state.h"
#include "state/units.h"

namespace game {

// The aiming will fold the step over the map's edges, check the path and mark the aim; until
// then the aim is the plain sum.
void set_aim_point() {
  aim_x = acting_x + velocity_x;
  aim_y = acting_y + velocity_y;
}

}  // namespace game
