// The sound of a step that moved the unit, and the pause that lets it be heard.
#include "turn/step_sound.h"

#include "state/game_delay.h"
#include "state/input_state.h"

namespace game {

void sound_moved_step(void (*clip)()) {
  if (!(moved_flag == 1)) return;
  clip();
  moved_flag = 0;
  wait_delay_units(1);
}

}  // namespace game
