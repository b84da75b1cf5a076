// The spoken low-fuel warning, once in a unit's move.
#include "display/load_status.h"
#include "display/sounds.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

// The flag is set on the first call whatever the kind and fuel: the fuel at that call is the
// one that counts for the whole move.
void warn_low_fuel_once() {
  if (fuel_warned == 1) return;
  fuel_warned = 1;
  if (!is_aircraft_kind(acting_kind)) return;
  if (acting_fuel > 2) return;
  say_fuel();
  wait_delay_units(1);
  if (acting_fuel == 1) say_one();
  if (acting_fuel == 2) say_two();
}

}  // namespace game
