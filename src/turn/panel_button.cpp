// The command-bar buttons pressed in the order loop, and the mouse settled after them.
#include "display/instructions.h"
#include "display/sounds.h"
#include "logistics/guard.h"
#include "logistics/purchase_orders.h"
#include "logistics/reserve.h"
#include "movement/fuel.h"
#include "platform/device.h"
#include "platform/events.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/order_loop.h"
#include "turn/pointer.h"

namespace game {

namespace {

// The bar takes a press while the button is still down, and the purchase-order and guard modes
// end on a right press: the next pass must not see that press again, nor take it for speed
// mode.
void wait_until_buttons_up() {
  for (;;) {
    platform::handle_pending_events();
    read_mouse();
    if (!(mouse_left > 0 || mouse_right > 0)) return;
    if (release_already_read()) continue;
    platform::device().waiting("the mouse buttons' release");
    nap_for_the_player();
  }
}

}  // namespace

// Each test reads the choice afresh; no action leaves a later button's number in it, so one
// press runs one action.
void run_panel_button() {
  if (bar_choice == 14) show_instructions();
  if (bar_choice == 13) toggle_bomber_role();
  if (bar_choice == 12) handle_reserve_button();
  if (bar_choice == 11) set_guard();
  if (bar_choice == 10) {
    say_select_city();
    select_po_city();
  }
  bar_choice = -1;
  bar_button = -1;
  bar_left = 0;
  bar_right = 0;
  wait_until_buttons_up();
  wait_delay_units(0.1);
  hide_pointer();
}

}  // namespace game
