// The command bar's loop: the button under the pointer, a press handed back as the choice, the
// hovered button flashed, and the cities' orders shown over the purchase-order button.
#include "turn/command_bar.h"
#include "computer_player/computer_player.h"
#include "display/city_layer.h"
#include "display/messages.h"
#include "display/panels.h"
#include "platform/device.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/display_state.h"
#include "state/empires.h"
#include "state/game_delay.h"
#include "state/input_state.h"
#include "state/units.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

// A pass that neither pauses nor returns leaves the picture as the next would draw it: the game
// sleeps until the player moves the pointer, clicks or presses a key after the read it drew.
void between_passes() {
  nap_for_the_player();
}

// The bar's passes; the first takes the mouse as the caller's read left it when `read_made`.
void run_passes(bool read_made) {
  for (bool needs_read = !read_made;; needs_read = true) {
    platform::handle_pending_events();
    // In speed mode the bar takes no part (the aim runs on to the top speed), and in_bar stays
    // as it is.
    if (speed_mode == 1) return;
    show_pointer();
    // A computer empire's answer comes at once: only a human's pass waits for the player.
    if (!is_computer_empire(acting_empire)) platform::device().waiting("the command bar");
    if (needs_read) read_mouse();
    bar_choice = -1;
    bar_button = -1;
    // A button counts in the bar as soon as it is down, not on its release.
    bar_left = mouse_left;
    bar_right = mouse_right;
    mouse_left = 0;
    mouse_right = 0;
    if (mouse_y < kBarLeftAbove) {
      // A read that stopped short of the queue's end with no press in it may have left the
      // pointer back on the bar: the player's bar reads on before it lets the pointer go.
      if (!is_computer_empire(acting_empire) && last_read_fell_behind()) continue;
      // A computer empire answers at once, wherever the human's pointer happens to be: a city
      // it has just captured must not wait for someone to bring the pointer down to the bar.
      if (is_computer_empire(acting_empire)) {
        ai_request = 2;
        run_computer_player();
        bar_choice = bar_button;
      }
      in_bar = 0;
      bar_button = -1;
      hide_pointer();
      return;
    }
    if (mouse_x > 639) mouse_x = 639;
    // Division truncates toward zero, so the top row also answers up to 15 pixels above the
    // bar, and higher up the band gives negative numbers that name no button.
    anim_y = mouse_y - kBarTop;
    bar_row = static_cast<float>(platform::int_divide(anim_y, 16));
    bar_column = static_cast<float>(platform::int_divide(mouse_x, 128));
    bar_button = bar_row * 5 + bar_column;
    ai_request = 2;
    run_computer_player();
    if (bar_left > 0 || bar_right > 0) {
      bar_choice = bar_button;
      bar_button = -1;
      return;
    }
    // A read that stopped short of the queue's end found where the pointer was, not where it
    // is: the bar reads on before it shows a button or waits for the player.
    if (!last_read_reached_queue_end()) continue;
    if (bar_button == 10) {
      redraw_city_layer();
      show_pointer();
      bar_button = -1;
    }
    if (bar_button < 0 || bar_button > 14) {
      between_passes();
      continue;
    }
    // The hovered button's own field flashes a bar of blocks (colour 2, field 12 + button,
    // message 1, duration 1); the panel then puts its label back.
    message_code = static_cast<float>(static_cast<Real>(bar_button) + static_cast<Real>(212.011));
    show_message();
    show_unit_panel_all_pages();
    wait_delay_units(0.1);
    // A game speed that leaves no whole millisecond of pause (0 throughout the new-game
    // dialog) shows no flash, and would keep a core busy while the pointer rests on a button.
    if (pause_is_empty(0.1)) between_passes();
  }
}

}  // namespace

void run_command_bar() {
  run_passes(false);
}

void run_command_bar_on_read() {
  run_passes(true);
}

}  // namespace game
