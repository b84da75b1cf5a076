// The last displays of an order-loop pass, and the command-bar choice made in it.
#include "display/load_status.h"
#include "display/status_lines.h"
#include "movement/fuel.h"
#include "state/game_state.h"
#include "turn/order_loop.h"

namespace game {

// Every value above -1 is handed over, a kind button's included: run_panel_button does nothing
// for it but settle the mouse, so a press is never carried into the next pass.
bool refresh_and_dispatch_panel() {
  if (landed == 0) check_landing();
  show_unit_load_status();
  show_order_prompts();
  if (!(bar_choice > -1)) return false;
  run_panel_button();
  return true;
}

}  // namespace game
