// Taking up one unit number: the cleared move state, the last army's voice cue and the unit's
// preparation, then its readiness and the player who moves it.
#include "turn/unit_take_up.h"

#include "computer_player/computer_player.h"
#include "display/map_redraw.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/unit_kinds.h"
#include "state/unit_loaders.h"
#include "state/units.h"
#include "turn/pointer.h"

namespace game {

namespace {

// Every pointer poll steers by the pointer's offset from here.
constexpr float kSteeringX = 320;
constexpr float kSteeringY = 160;

}  // namespace

void reset_move_state() {
  hit = 0;
  carry_click_phase = 0;
  undo_click_phase = 0;
  landed = 0;
  landing_state = 0;
  refueler_number = -1;
  carrier_found = 0;
  fuel_warned = 0;
  // 0 matches no zoom level, so a zoomed view is built afresh around this unit.
  applied_zoom = 0;
  view_left = 0;
  view_right = 639;
  // A carrier the last unit found, or the kind a computer's reserve call-up left as the bar's
  // choice, would board this unit or eat its first click.
  found_carrier_kind = 0;
  found_carrier_number = 0;
  bar_choice = -1;
}

void find_last_army() {
  last_army_number = 0;
  const platform::Real last_number = max_unit_number;
  for (placement_spread = 0; !(placement_spread > last_number);
       placement_spread = placement_spread + 1) {
    // The army's slot is read in every phase, as the scan has always done.
    const bool army_there = units(acting_empire, kind::army, placement_spread, unit_field::x) > 0;
    if (is_kind(acting_kind, kind::army) && army_there) last_army_number = placement_spread;
  }
  // Chosen by the acting empire itself: the computer player's ai_turn may still speak for the
  // empire before.
  if (is_kind(acting_kind, kind::army) && acting_number == last_army_number &&
      !is_computer_empire(acting_empire))
    say_production();
}

void prepare_unit() {
  redraw_map_display();
  platform::move_mouse_pointer(kSteeringX, kSteeringY);
  hide_pointer();
  load_acting_unit();
  units(acting_empire, acting_kind, acting_number, unit_field::start_x) = acting_x;
  units(acting_empire, acting_kind, acting_number, unit_field::start_y) = acting_y;
  while (!platform::read_key().empty()) {
  }
  clear_message_rows();
  speed_mode = 0;
  step_length = kind_speed(acting_kind);
}

Next take_up_unit() {
  reset_move_state();
  find_last_army();
  prepare_unit();
  if (acting_x == 0) return Next::Advance;
  wait_for_buttons_up();
  if (!ready_unit()) return Next::Advance;
  return dispatch_unit();
}

}  // namespace game
