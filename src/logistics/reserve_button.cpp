// Command-bar button 12: into the reserve with the left button, out of it with the right.
#include "logistics/reserve.h"
#include "state/input_state.h"

namespace game {

// With both buttons down the left one wins.
void handle_reserve_button() {
  if (bar_left > 0) {
    put_in_reserve();
    return;
  }
  if (bar_right > 0) {
    bar_right = 0;
    bar_left = 0;
    activate_reserve();
  }
}

}  // namespace game
