// The fuel of a move, and the crash of an aircraft whose tank is empty at its end.
#include "combat/destruction.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "movement/fuel.h"
#include "state/game_state.h"

namespace game {

namespace {

// "CRASHED" in field 2 for duration 5, in the losing empire's colour.
constexpr float kCrashCode = 2.005f;

// Armies, ships, subs and the missiles carry fuel for the whole game; carriers count it too.
bool burns_fuel() {
  const float k = acting_kind;
  return !(is_kind(k, kind::army) || is_kind(k, kind::ship) || is_kind(k, kind::sub) ||
           is_kind(k, kind::icbm) || is_kind(k, kind::boomer));
}

}  // namespace

void burn_fuel() {
  if (!burns_fuel()) return;
  // A unit shot down earlier in its move has been removed and its loss booked already.
  if (acting_x == 0 || units(acting_empire, acting_kind, acting_number, unit_field::x) == 0) {
    return;
  }
  acting_fuel = acting_fuel - 1;
  units(acting_empire, acting_kind, acting_number, unit_field::fuel) = acting_fuel;
  // The landing is judged where the move left the unit.
  acting_x = units(acting_empire, acting_kind, acting_number, unit_field::x);
  acting_y = units(acting_empire, acting_kind, acting_number, unit_field::y);
  check_landing();
  transfer_fuel();
  if (acting_fuel > 0) return;

  message_text = "CRASHED";
  message_code = kCrashCode;
  show_message();
  play_crash();
  victim_empire = acting_empire;
  victim_kind = acting_kind;
  victim_number = acting_number;
  remove_destroyed();
}

}  // namespace game
