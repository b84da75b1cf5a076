// Out of the reserve: the logistics limit, the kind, a free number, a base city and a spot near
// it, then the fresh unit on the map.
#include "display/map_redraw.h"
#include "display/messages.h"
#include "display/pages.h"
#include "display/panels.h"
#include "display/sounds.h"
#include "display/view_reset.h"
#include "logistics/placement.h"
#include "logistics/reserve.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/tones.h"
#include "state/game_state.h"
#include "turn/command_bar.h"

namespace game {

namespace {

using platform::Real;

// Every own city of the table comes up within this many draws whatever the generator's state,
// so a miss means the empire holds none.
constexpr int kBaseDraws = 1000;

void refuse(const char* text) {
  message_text = text;
  message_code = 3.004f;
  show_message();
}

// The limit of activation is the exact product, unrounded: an empire at it may still bring out
// one more unit, one above it none.
bool over_activation_limit() {
  return Real{equipment_count(acting_empire)} >
         Real{items_per_city} * Real{cities_held(acting_empire)};
}

// The opening, run again after every choice that is no kind: the whole map, the banner, the
// limit and the kind. False when the limit refuses.
bool choose_kind() {
  for (;;) {
    platform::handle_pending_events();
    reset_view();
    message_text = "Activate Reserve";
    message_code = 2;
    show_message();
    if (over_activation_limit()) {
      play_tone_6000hz();
      sel_loop = -1;
      return false;
    }
    message_code = 3.4f;
    show_message();
    if (preset_reserve_kind > 0) {
      bar_choice = preset_reserve_kind;
    } else {
      platform::play_tone(1000, 1);
      run_command_bar();
    }
    sel_kind_loop = bar_choice;
    // The city button, the mode buttons and a pointer gone from the bar ask again.
    if (!(sel_kind_loop < 1 || sel_kind_loop > 9)) return true;
  }
}

void find_free_number() {
  sel_loop = -1;
  const float last_number = max_unit_number;
  for (scan_index = 0; scan_index <= last_number; scan_index = scan_index + 1) {
    if (units(acting_empire, sel_kind_loop, scan_index, unit_field::x) == 0) {
      sel_loop = scan_index;
      return;
    }
  }
}

// Rows 0 and city_count come up half as often as the others. A row that stands nowhere (x 0, no
// city or one the new-game dialog removed) is no base.
bool draw_base_city() {
  own_city_seen = 0;
  for (try_count = 1; try_count <= kBaseDraws; try_count = try_count + 1) {
    platform::handle_pending_events();
    po_city = static_cast<float>(
        platform::to_integer(Real{platform::generate_random()} * Real{city_count}));
    if (cities(po_city, city_field::owner) == acting_empire &&
        cities(po_city, city_field::x) != 0) {
      try_count = kBaseDraws + 1;
      own_city_seen = 1;
    }
  }
  return own_city_seen == 1;
}

// The slot of the new unit: cleared, with its kind's full load and fuel, standing at the spot
// with no track behind it.
void fit_out_activated_unit() {
  for (scan_index = 0; scan_index <= unit_field::start_y; scan_index = scan_index + 1)
    units(acting_empire, sel_kind_loop, sel_loop, scan_index) = 0;
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::load) = kind_load(sel_kind_loop);
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::fuel) = kind_fuel(sel_kind_loop);
  if (ai_turn == 0) {
    say_activated();
    message_text = "ACTIVATED  ";
    message_code = 3.004f;
    show_message();
  }
  reserve_count(acting_empire, sel_kind_loop) = reserve_count(acting_empire, sel_kind_loop) - 1;
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::x) = sel_x;
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::y) = sel_y;
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::start_x) = sel_x;
  units(acting_empire, sel_kind_loop, sel_loop, unit_field::start_y) = sel_y;
}

void run_activation() {
  if (!choose_kind()) {
    refuse("FULL Force NOW");
    return;
  }
  if (reserve_count(acting_empire, sel_kind_loop) < 1) {
    refuse(" NO Reserves");
    return;
  }
  find_free_number();
  if (sel_loop == -1) {
    refuse("FULL Force NOW");
    return;
  }
  if (!draw_base_city()) {
    refuse("NO BASES?");
    return;
  }
  sel_dx = cities(po_city, city_field::x);
  sel_dy = cities(po_city, city_field::y);
  // The spot is found before anything is announced or taken from the reserve, so a base with
  // no land or sea near it refuses with the reserve as it was.
  const Spot spot =
      is_sea_kind(sel_kind_loop) ? place_near_base_at_sea() : place_near_base_on_land();
  if (spot == Spot::None) {
    refuse("NO BASES?");
    return;
  }
  fit_out_activated_unit();
  work_on_page0();
  redraw_map_display();
  show_unit_panel_all_pages();
}

}  // namespace

// The kind chosen on the bar is spent here: a 10 or 11 left behind would run purchase ordering
// or guard once the bar's caller looks at the choice again.
void activate_reserve() {
  run_activation();
  bar_choice = -1;
}

}  // namespace game
