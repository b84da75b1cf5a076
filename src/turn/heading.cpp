// The acting unit's heading from the steering offset, and the heading mirrored for a step that
// crosses a pole.
#include <cmath>

#include "platform/numeric.h"
#include "state/input_state.h"
#include "state/setup_state.h"
#include "state/units.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

// One of 0, 45, ..., 315 for the offset (dx, dy), y growing downward: 0 straight up, 90 left.
float sector_heading(float dx, float dy) {
  float heading = static_cast<float>(
      static_cast<Real>(std::atan(static_cast<double>(static_cast<Real>(dx) / dy))) * 180 /
      static_cast<Real>(pi));
  if (dy > 0) heading = heading + 180;
  heading = static_cast<float>(heading + 22.5L);
  if (heading < 0) heading = heading + 360;
  return static_cast<float>(platform::floor(static_cast<double>(static_cast<Real>(heading) / 45)) *
                            45);
}

}  // namespace

void compute_heading() {
  // On the centre's row the direction is undecided: the unit keeps its heading.
  if (delta_y == 0) return;
  acting_heading = sector_heading(delta_x, delta_y);
  delta_y = -delta_y;
  heading_flipped = sector_heading(delta_x, delta_y);
}

}  // namespace game
