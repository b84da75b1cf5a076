// Boarding: an army onto a ship or a bomber, a fighter or fighter-bomber onto a carrier.
#include "display/messages.h"
#include "display/sounds.h"
#include "movement/carrying.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

// The boarding notices and refusals, all in message field 3 for duration 4.
constexpr float kNoticeCode = 3.004f;
constexpr float kShipFullCode = 3.464f;
constexpr float kCarrierFullCode = 3.484f;
constexpr float kPlaneFullCode = 3.494f;
// A bomber's load while it carries an army in place of its bombs.
constexpr float kAirborneArmyLoad = 5;

float& carrier_load() {
  return units(acting_empire, found_carrier_kind, found_carrier_number, unit_field::load);
}

void say(const char* text, float code) {
  message_text = text;
  message_code = code;
  show_message();
}

// A carrier that turns the unit away: its notice, and the unit goes back where its move began
// rather than staying, uncarried, on the water it stepped onto to board.
void refuse(float code) {
  message_code = code;
  show_message();
  units(acting_empire, acting_kind, acting_number, unit_field::x) = acting_x;
  units(acting_empire, acting_kind, acting_number, unit_field::y) = acting_y;
  units(acting_empire, acting_kind, acting_number, unit_field::heading) = heading_before_step;
}

}  // namespace

void embark_unit() {
  carry_result = 0;
  if (is_kind(acting_kind, kind::ship) || acting_kind > kind::fighter_bomber) return;
  found_carrier_load = carrier_load();
  if (found_carrier_kind == 0) return;
  say_embark_order();
  wait_delay_units(1.5);

  if (is_kind(found_carrier_kind, kind::ship)) {
    if (found_carrier_load > 1) return refuse(kShipFullCode);
    carrier_load() = carrier_load() + 1;
    say_marine();
    say("Marine", kNoticeCode);
  }
  if (is_kind(found_carrier_kind, kind::carrier)) {
    const float load = found_carrier_load;
    if (load == 2 || load == 4 || load == 6) return refuse(kCarrierFullCode);
    say_on_board();
    if (is_kind(acting_kind, kind::fighter)) carrier_load() = carrier_load() + 1;
    if (is_kind(acting_kind, kind::fighter_bomber)) carrier_load() = carrier_load() + 3;
  }
  if (is_kind(found_carrier_kind, kind::bomber) && is_kind(acting_kind, kind::army)) {
    if (found_carrier_load == kAirborneArmyLoad) return refuse(kPlaneFullCode);
    carrier_load() = kAirborneArmyLoad;  // the bombs it held are gone
    say_airborne();
    say("Army Airborn", kNoticeCode);
  }

  // The rider takes its carrier's place; from now on it rides along until it leaves.
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_number) =
      found_carrier_number;
  units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind) = found_carrier_kind;
  units(acting_empire, acting_kind, acting_number, unit_field::x) =
      units(acting_empire, found_carrier_kind, found_carrier_number, unit_field::x);
  units(acting_empire, acting_kind, acting_number, unit_field::y) =
      units(acting_empire, found_carrier_kind, found_carrier_number, unit_field::y);
  carry_result = 1;
  wait_delay_units(1);
}

}  // namespace game
