// The bomber's two roles, switched on command-bar button 13 while it stands landed at a base.
#include "display/load_status.h"
#include "display/sounds.h"
#include "movement/fuel.h"
#include "state/game_state.h"

namespace game {

namespace {

// The refueler carries more fuel than a bomber's own tank and no bombs.
constexpr float kRefuelerFuel = 10;
constexpr float kRefuelerLoad = 0;
constexpr float kBomberFuel = 6;
constexpr float kBomberLoad = 4;

void fit_out(float fuel, float load) {
  acting_fuel = fuel;
  acting_load = load;
  units(acting_empire, kind::bomber, acting_number, unit_field::load) = load;
  units(acting_empire, kind::bomber, acting_number, unit_field::fuel) = fuel;
}

}  // namespace

void toggle_bomber_role() {
  if (!is_kind(acting_kind, kind::bomber) || landing_state != 2) return;
  // One role for the whole game: each accepted press gives the other one, whichever bomber.
  bomber_role = 1 - bomber_role;
  if (bomber_role == 1) {
    fit_out(kRefuelerFuel, kRefuelerLoad);
    say_refueler();
  }
  if (bomber_role == 0) fit_out(kBomberFuel, kBomberLoad);
  show_unit_load_status();
}

}  // namespace game
