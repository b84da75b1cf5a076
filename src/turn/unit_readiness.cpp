// A unit's readiness: the wait for the mouse buttons, its status line and panels, the units that
// get no move, and the player who moves the others.
#include "computer_player/computer_player.h"
#include "display/ground_probes.h"
#include "display/panels.h"
#include "display/status_lines.h"
#include "movement/carrying.h"
#include "platform/device.h"
#include "platform/keyboard.h"
#include "state/combat_state.h"
#include "state/display_state.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
#include "state/unit_loaders.h"
#include "state/units.h"
#include "turn/pointer.h"
#include "turn/unit_take_up.h"

namespace game {

namespace {

constexpr float kSea = 1;

}  // namespace

void wait_for_buttons_up() {
  if (is_computer_empire(acting_empire)) {
    mouse_left = 0;
    mouse_right = 0;
    return;
  }
  // A click seen here gives no order: the unit's orders begin with no button down. The poll
  // reports a left click once it is released; a right press whose release is in already, like a
  // quick click, leaves nothing to wait for: the next poll finds both buttons up.
  for (;;) {
    poll_pointer();
    // Every record queued before the orders begin is the wait's. A read takes at most 100, and
    // a pointer moved about during the last unit's step queues more than that: a click made
    // behind them would be this unit's first order.
    if (mouse_left == 0 && mouse_right == 0) {
      if (last_read_reached_queue_end()) return;
      continue;
    }
    if (mouse_right == 0 || quick_right == 1) continue;
    platform::device().waiting("the mouse buttons' release");
    nap_for_the_player();
  }
}

bool ready_unit() {
  show_unit_status();
  if (acting_carrier_kind > 0) follow_carrier();
  bar_button = -1;
  show_empire_stats_all_pages();
  show_unit_panel_all_pages();
  if (acting_x == 0 || acting_guard == 1) return false;
  // The start of this move, stored at the take-up, and the record's heading that the polls may
  // have turned.
  load_acting_unit();
  read_ground_color_at_unit();
  // No army jumps from a bomber into the sea, so it has nothing to do until it is over land.
  return !(is_kind(acting_kind, kind::army) && ground_color == kSea &&
           is_kind(acting_carrier_kind, kind::bomber));
}

Next dispatch_unit() {
  // A path cost left by the last unit's plan must not read as an attack or command-bar request.
  ai_request = 0;
  run_computer_player();
  // The computer player's step counts as clear, whatever its own path checks left.
  path_clear = 1;
  return route_after_answer();
}

Next route_after_answer() {
  if (!(ai_request > -1)) return Next::Orders;
  // A computer empire never enters the order loop: anything but an aimed step holds.
  return ai_moved == 1 ? Next::MoveCheck : Next::EndMove;
}

}  // namespace game
