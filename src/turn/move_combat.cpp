// The fight after an ordinary step: interception, the target offer and return fire.
#include "combat/attack.h"
#include "combat/interception.h"
#include "combat/return_fire.h"
#include "combat/targets.h"
#include "display/sounds.h"
#include "state/display_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/units.h"
#include "turn/step_sound.h"
#include "turn/turn_loop.h"

namespace game {

namespace {

// The target offer and return fire print in the other side's colours and leave them.
void restore_acting_color() {
  draw_color = empire_color(acting_empire);
}

}  // namespace

Next resolve_move_combat() {
  // A speed run meets its interceptors once, where it ends.
  if (speed_mode != 1) check_interception();
  if (acting_x == 0) return Next::Advance;
  // The rings would cover the targets on offer.
  msr_on = 0;
  build_target_list();
  sound_moved_step(play_move_sound);
  choose_targets();
  restore_acting_color();
  return_fire();
  restore_acting_color();
  // Shot down by a defender: nothing of the end of a move is for a unit that is gone.
  if (acting_x == 0) return Next::Advance;
  return Next::EndMove;
}

}  // namespace game
