// The unit phase: every unit number of one empire and kind, each unit's move a run of sections
// until its turn ends.
#include "movement/fuel.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "state/empires.h"
#include "state/units.h"
#include "turn/turn_loop.h"

namespace game {

namespace {

// One section of a unit's move, chosen by where the last one sent it.
Next run_section(Next section) {
  switch (section) {
    case Next::Orders:
      return run_order_loop();
    case Next::MoveCheck:
      return check_and_commit_move();
    case Next::Combat:
      return resolve_move_combat();
    case Next::EndMove:
      return end_unit_move();
    case Next::Advance:
      break;
  }
  return Next::Advance;
}

}  // namespace

void run_unit_phase() {
  // The phase visits slot numbers, decided as each comes up: a unit placed during the phase
  // above the current number moves in it, one placed below waits for the next turn.
  const platform::Real last_number = max_unit_number;
  for (acting_number = 0; !(acting_number > last_number);) {
    platform::handle_pending_events();
    for (Next next = take_up_unit(); next != Next::Advance; next = run_section(next))
      platform::handle_pending_events();
    advance_to_next_unit();
  }
}

void advance_to_next_unit() {
  transfer_fuel();
  acting_number = acting_number + 1;
}

}  // namespace game
