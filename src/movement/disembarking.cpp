// Leaving a carrier: what a carried unit's committed step means, the ground it may be put down
// on, and the release from its carrier.
#include "display/ground_probes.h"
#include "display/sounds.h"
#include "movement/carrying.h"
#include "platform/tones.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr float kSea = 1;

// carry_result: back to the orders, leave with a step, stay aboard and end the move, leave in
// speed mode.
constexpr float kUndecided = 0;
constexpr float kLeaveWithStep = 1;
constexpr float kStayAboard = 2;
constexpr float kLeaveAtSpeed = 3;

// Outside speed mode a left click lets the unit go. In speed mode the right button, seen down,
// up and down again at any three calls, keeps it aboard; until then a left click lets it go.
void decide() {
  if (speed_mode == 0 && mouse_left == 1) {
    carry_result = kLeaveWithStep;
  } else if (speed_mode == 0 && mouse_left == 0) {
    carry_result = kUndecided;
  } else if (mouse_right == 0 && carry_click_phase == 1) {
    carry_click_phase = 2;
    carry_result = kUndecided;
  } else if (mouse_right == 1 && carry_click_phase == 0) {
    carry_click_phase = 1;
    carry_result = kUndecided;
  } else if (mouse_right == 1 && carry_click_phase == 2) {
    carry_click_phase = 3;
    carry_result = kStayAboard;
  } else if (mouse_left == 1) {
    carry_result = kLeaveAtSpeed;
  } else {
    carry_result = kUndecided;
  }
}

// An army goes ashore from a ship at the aim point, which must not be sea. It jumps from a
// bomber where the bomber is, which must not be over the sea, and it must not come down in the
// sea either.
bool may_put_down() {
  if (!is_kind(acting_kind, kind::army)) return true;
  if (is_kind(acting_carrier_kind, kind::ship)) {
    read_ground_color_at_aim();
    return aim_color != kSea;
  }
  if (is_kind(acting_carrier_kind, kind::bomber)) {
    read_ground_color_at_unit();
    if (ground_color == kSea) return false;
    read_ground_color_at_aim();
    return aim_color != kSea;
  }
  return true;
}

}  // namespace

bool drop_from_carrier_load(float empire, float rider_kind, float carrier_kind,
                            float carrier_number) {
  float& load = units(empire, carrier_kind, carrier_number, unit_field::load);
  if (is_kind(carrier_kind, kind::ship)) {
    load = load - 1;
  } else if (is_kind(carrier_kind, kind::carrier) && is_kind(rider_kind, kind::fighter)) {
    load = load - 1;
  } else if (is_kind(carrier_kind, kind::carrier) && is_kind(rider_kind, kind::fighter_bomber)) {
    load = load - 3;
  } else if (is_kind(carrier_kind, kind::bomber) && is_kind(rider_kind, kind::army)) {
    // Its bombs were lost when the army boarded.
    load = 0;
  } else {
    return false;
  }
  return true;
}

void disembark_unit() {
  // The track of this move starts at the carrier.
  units(acting_empire, acting_kind, acting_number, unit_field::start_x) =
      units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::x);
  units(acting_empire, acting_kind, acting_number, unit_field::start_y) =
      units(acting_empire, acting_carrier_kind, acting_carrier_number, unit_field::y);

  decide();
  if (carry_result != kLeaveWithStep && carry_result != kLeaveAtSpeed) return;
  if (!may_put_down()) {
    carry_result = kUndecided;
    return;
  }
  if (!drop_from_carrier_load(acting_empire, acting_kind, acting_carrier_kind,
                              acting_carrier_number)) {
    platform::play_alert_tone();
    return;
  }
  // The unit stands where its step put it, on its own again.
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_number) = 0;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind) = 0;
  say_away();
  wait_delay_units(1);
  acting_carrier_kind = 0;
  acting_carrier_number = 0;
}

}  // namespace game
