// The end point of a unit's move: the fuel of the move, a speed run's interception and sound,
// and the boomer's missile.
#include "combat/interception.h"
#include "combat/missiles.h"
#include "display/sounds.h"
#include "movement/fuel.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
#include "state/units.h"
#include "turn/step_sound.h"
#include "turn/turn_loop.h"

namespace game {

Next end_unit_move() {
  burn_fuel();
  // A speed run had no interception on its way: the interceptors get one chance where it ended.
  if (speed_mode == 1) check_interception();
  // Heard even when that check destroyed the unit: the run was made.
  if (speed_mode == 1) sound_moved_step(play_move_sound_2);
  if (is_kind(acting_kind, kind::boomer) && speed_mode == 0) fire_boomer_missile();
  return Next::Advance;
}

}  // namespace game
