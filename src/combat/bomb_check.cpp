// The bomb check of a fighter-bomber's or bomber's attack.
#include "combat/attack.h"
#include "display/load_status.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "state/game_state.h"

namespace game {

namespace {

// A bomber carrying an airborne army has a load of 5 and no bombs.
constexpr float kAirborneArmyLoad = 5;

}  // namespace

void check_bombs() {
  carry_result = 0;
  acting_load = units(acting_empire, acting_kind, acting_number, unit_field::load);
  if (is_kind(victim_kind, kind::icbm)) {
    guard_flag = units(victim_empire, kind::icbm, victim_number, unit_field::guard);
    if (guard_flag == 1) return;
  }
  if (is_air_kind(victim_kind)) {
    carry_result = 1;
    play_shields();
    message_code = 3.504f;
    show_message();
    return;
  }
  if (acting_load < 1 || acting_load == kAirborneArmyLoad) {
    carry_result = 0;
    message_text = "NO BOMBS";
    message_code = 3.004f;
    show_message();
    return;
  }
  if (is_kind(victim_kind, kind::city) && victim_empire == 0) return;
  carry_result = 1;
  units(acting_empire, acting_kind, acting_number, unit_field::load) -= 1;
  play_bomb_away();
  message_text = "BOMBS AWAY";
  message_code = 3.004f;
  show_message();
  acting_load = units(acting_empire, acting_kind, acting_number, unit_field::load);
  show_unit_load_status();
}

}  // namespace game
