// Taking a move back with two right clicks: the unit returns to where its move began.
#include "display/sounds.h"
#include "state/game_state.h"
#include "turn/order_steps.h"

namespace game {

// One change of undo_click_phase a pass: 0 press 1, release 2, press 3, and the release in
// phase 3 undoes. The button state is the previous pass's, so the first press has already
// switched speed mode on by the time it counts here.
bool take_undo_click() {
  if (mouse_right == 0 && undo_click_phase == 3) {
    units(acting_empire, acting_kind, acting_number, unit_field::x) = acting_x;
    units(acting_empire, acting_kind, acting_number, unit_field::y) = acting_y;
    play_low_c_note();
    units(acting_empire, acting_kind, acting_number, unit_field::heading) = 0;
    return true;
  }
  if (mouse_right == 0 && undo_click_phase == 1) undo_click_phase = 2;
  if (mouse_right == 1 && undo_click_phase == 0) undo_click_phase = 1;
  if (mouse_right == 1 && undo_click_phase == 2) undo_click_phase = 3;
  return false;
}

}  // namespace game
