// Storing one step of the acting unit: its new position with the east-west wrap, and its heading.
#include "movement/aiming.h"
#include "state/input_state.h"
#include "state/units.h"

namespace game {

namespace {

// The committed x is folded back by one world width on either side. x 0 and x 640 are the same
// meridian, and an x of 0 marks an empty slot of the unit table: a unit stepping onto that
// meridian is stored at 640, so it never drops out of play.
constexpr float kWorldWidth = 640;

}  // namespace

void commit_move() {
  if (aim_x < 0) aim_x = aim_x + kWorldWidth;
  if (aim_x > kWorldWidth) aim_x = aim_x - kWorldWidth;
  if (aim_x == 0) aim_x = kWorldWidth;

  // The unit phase compares the flag with 1, not with a condition's -1.
  moved_flag = (aim_x == acting_x && aim_y == acting_y) ? 0 : 1;

  units(acting_empire, acting_kind, acting_number, unit_field::x) = aim_x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = aim_y;

  // Over a pole the unit comes back facing the other way.
  if (pole_crossed > 0) acting_heading = heading_flipped;
  if (acting_heading > 360) acting_heading = acting_heading - 360;
  if (acting_heading < 0) acting_heading = acting_heading + 360;
  heading_before_step = units(acting_empire, acting_kind, acting_number, unit_field::heading);
  units(acting_empire, acting_kind, acting_number, unit_field::heading) = acting_heading;
}

}  // namespace game
