// The move check: a step refused on the blocking colour or stored, then what it means for
// boarding, leaving or riding with a carrier, and where the move goes on.
#include "computer_player/computer_player.h"
#include "display/ground_probes.h"
#include "movement/aiming.h"
#include "movement/carrying.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
#include "state/units.h"
#include "turn/turn_loop.h"

namespace game {

namespace {

// carry_result as the leaving decision gives it.
constexpr float kNotYet = 0;
constexpr float kLeavesWithStep = 1;
constexpr float kStaysAboard = 2;
constexpr float kLeavesAtSpeed = 3;

// A speed-mode click with a carrier found under the aim point.
bool boards_here() {
  return speed_mode == 1 && mouse_left == 1 && carrier_found == 1;
}

// A rider stays where its carrier is: every step of this move is taken back.
void put_rider_back() {
  units(acting_empire, acting_kind, acting_number, unit_field::x) = acting_x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = acting_y;
}

// The human gives the next step in the order loop. A computer empire has no order loop and
// never waits for input: its unit holds where the check left it, a rider at its carrier.
Next back_to_orders() {
  if (!is_computer_empire(acting_empire)) return Next::Orders;
  if (acting_carrier_kind > 0) put_rider_back();
  speed_mode = 0;
  return Next::EndMove;
}

// The record as it was before the step, for a step whose path turns out to be blocked.
struct StoredStep {
  float x, y, heading;
};

StoredStep stored_step() {
  return {units(acting_empire, acting_kind, acting_number, unit_field::x),
          units(acting_empire, acting_kind, acting_number, unit_field::y),
          units(acting_empire, acting_kind, acting_number, unit_field::heading)};
}

void restore(const StoredStep& step) {
  units(acting_empire, acting_kind, acting_number, unit_field::x) = step.x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = step.y;
  units(acting_empire, acting_kind, acting_number, unit_field::heading) = step.heading;
}

}  // namespace

Next check_and_commit_move() {
  read_ground_color_at_aim();
  // A step onto the kind's blocking colour is allowed only onto a carrier found there.
  if (aim_color == blocking_color && found_carrier_kind == 0) return back_to_orders();
  const StoredStep before = stored_step();
  commit_move();

  // Aircraft land on a carrier at the end of a speed run; armies board below.
  if (boards_here() && !is_kind(acting_kind, kind::army)) {
    embark_unit();
    return Next::Advance;
  }
  // A speed run ends with a click on a clear path, unless the click was on a bomber to board.
  if (speed_mode == 1 && mouse_left == 1 && path_clear == 1 && acting_carrier_kind == 0 &&
      !is_kind(found_carrier_kind, kind::bomber))
    return Next::EndMove;
  if (acting_carrier_kind > 0) {
    disembark_unit();
    if (carry_result == kStaysAboard) {
      put_rider_back();
      return Next::Advance;
    }
    if (carry_result == kLeavesWithStep) return Next::Combat;
    if (carry_result == kNotYet) return back_to_orders();
    if (carry_result == kLeavesAtSpeed) return Next::EndMove;
  }
  // An army boards the ship or bomber under its aim point; its path there is usually over the
  // sea it may not cross, which is why it was not stopped above.
  if (boards_here()) {
    embark_unit();
    return Next::Advance;
  }
  if (path_clear == 0) {
    // The unit may not cross what lies between: the step is not kept.
    restore(before);
    return back_to_orders();
  }
  // Every speed-mode pass that neither boards nor stops goes on to the next pass.
  if (speed_mode == 1) return back_to_orders();
  return Next::Combat;
}

}  // namespace game
