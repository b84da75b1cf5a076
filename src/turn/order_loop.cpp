// The human order loop: one pass after another of keys, steering and clicks for the acting unit.
#include "turn/order_loop.h"
#include "display/acting_unit_redraw.h"
#include "display/ground_probes.h"
#include "display/sounds.h"
#include "display/status_lines.h"
#include "display/zoom.h"
#include "movement/aiming.h"
#include "movement/carrying.h"
#include "movement/fuel.h"
#include "platform/device.h"
#include "platform/events.h"
#include "state/game_state.h"
#include "turn/keys.h"
#include "turn/order_steps.h"
#include "turn/pointer.h"
#include "turn/turn_loop.h"

namespace game {

namespace {

// The map colour of land on the view's background.
constexpr float kLandColor = 8;

// A right press off the command bar starts speed mode; it stays on for the rest of the move.
// The step of this pass was already scaled by the normal speed: the top speed counts from the
// next pass on.
void switch_speed_mode_on_right_press() {
  if (mouse_right == 1 && bar_button < 0) {
    speed_mode = 1;
    step_length = kind_top_speed(acting_kind);
    show_speed_label();
  }
}

}  // namespace

Next run_order_loop() {
  for (;;) {
    platform::handle_pending_events();
    // The passes pace themselves by their drawing, pauses and tone; naming the wait lets a
    // scripted run whose input is over end here.
    platform::device().waiting("the order loop");
    hide_pointer();
    show_carrier_and_zoom();
    poll_key();
    if (take_order_key()) return Next::EndMove;
    apply_zoom();
    if (take_undo_click()) return Next::EndMove;

    poll_pointer_and_aim();
    read_ground_color_at_aim();
    // A carried army can go ashore wherever it is aimed at land: its reach shows there.
    if (acting_carrier_kind > 0 && aim_color == kLandColor) show_reach = 1;
    redraw_acting_unit();
    find_refueler();
    play_kind_tone();

    if (refresh_and_dispatch_panel()) {
      // Guard and the reserve take the unit out of play; any other button leaves it its move.
      if (acting_guard != 0) return Next::Advance;
      continue;
    }
    switch_speed_mode_on_right_press();
    if (speed_mode == 1) {
      find_carrier_in_reach();
      return Next::MoveCheck;
    }
    if (mouse_left == 0 && mouse_right == 0) continue;
    return Next::MoveCheck;
  }
}

}  // namespace game
