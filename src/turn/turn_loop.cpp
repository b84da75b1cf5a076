// The turn loop over the empires and the sequence of one empire's turn.
#include "turn/turn_loop.h"

#include "combat/destruction.h"
#include "display/sounds.h"
#include "display/view_reset.h"
#include "logistics/production.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "state/display_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/turn_hook.h"
#include "state/unit_kinds.h"
#include "state/units.h"

namespace game {

namespace {

// The terrain a kind's steps may not end on: ships and subs keep off land (a coast counts as
// land), armies off the sea.
constexpr float kLand = 8;
constexpr float kSea = 1;

void run_phase_of(int kind, float blocking) {
  acting_kind = static_cast<float>(kind);
  blocking_color = blocking;
  run_unit_phase();
}

void tell_turn_hook(TurnMoment moment) {
  if (empire_turn_hook) empire_turn_hook(moment);
}

}  // namespace

void run_turn_loop() {
  for (;;) {
    platform::handle_pending_events();
    turn_number = turn_number + 1;
    // Shown afresh every turn, without the tick of show_pointer: whatever the last turn left.
    platform::show_mouse_pointer();
    pointer_visible = 1;
    // The empires in play are counted once per turn; a fractional count stops at its whole part.
    const platform::Real last_empire = empire_count;
    for (acting_empire = 1; !(acting_empire > last_empire); acting_empire = acting_empire + 1) {
      platform::handle_pending_events();
      run_empire_turn();
    }
  }
}

void run_empire_turn() {
  tell_turn_hook(TurnMoment::Start);
  share_luck_pool();
  // Whatever the previous empire left (a reserve kind, "f" and "s", a computer's quick speed,
  // another empire's colour, a zoom) ends here.
  preset_reserve_kind = 0;
  delay_unit = human_delay;
  play_theme_tune();
  draw_color = empire_color(acting_empire);
  reset_view();
  // Keys typed during the last empire's turn or the tune (Esc too) are no orders for this one.
  while (!platform::read_key().empty()) {
  }
  produce_for_empire();
  run_phase_of(kind::sub, kLand);
  run_phase_of(kind::ship, kLand);
  run_phase_of(kind::army, kSea);
  tell_turn_hook(TurnMoment::End);
}

}  // namespace game
