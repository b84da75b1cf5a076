// The computer player's clicks: it attacks every target offered and orders armies on the bar.
#include "computer_player/computer_player.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"

namespace game {

void simulate_left_click() {
  mouse_left = 1;
}

// Button 1 is the army: every city a computer empire's army captures is put on an army order.
void simulate_bar_click() {
  bar_button = kind::army;
  bar_left = 1;
}

}  // namespace game
