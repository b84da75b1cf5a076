// Into the reserve: the support check near the acting unit, the announcement and the booking.
#include "display/messages.h"
#include "display/pages.h"
#include "display/sounds.h"
#include "logistics/reserve.h"
#include "movement/carrying.h"
#include "platform/numeric.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

// A unit is taken off the map only where an army or a city of its own can take it in.
constexpr double kSupportReach = 16;

// Straight-line distance from the acting unit to (sel_dx, sel_dy); the world's east-west wrap
// plays no part.
bool within_support_reach() {
  const Real dx = Real{acting_x} - sel_dx;
  const Real dy = Real{acting_y} - sel_dy;
  const double sum =
      static_cast<double>(platform::compute_power(dx, 2) + platform::compute_power(dy, 2));
  return !(platform::compute_square_root(sum) > kSupportReach);
}

// Own armies on the map and not carried; an acting army that is not carried finds itself.
void scan_armies() {
  const float last_number = max_unit_number;
  for (arc_gap = 0; arc_gap <= last_number; arc_gap = arc_gap + 1) {
    sel_dx = units(acting_empire, kind::army, arc_gap, unit_field::x);
    sel_dy = units(acting_empire, kind::army, arc_gap, unit_field::y);
    if (sel_dx == 0) continue;
    if (!within_support_reach()) continue;
    if (units(acting_empire, kind::army, arc_gap, unit_field::carrier_kind) > 0) continue;
    support_found = 1;
  }
}

void scan_cities() {
  const float last_city = city_count;
  for (arc_gap = 0; arc_gap <= last_city; arc_gap = arc_gap + 1) {
    if (cities(arc_gap, city_field::owner) != acting_empire) continue;
    sel_dx = cities(arc_gap, city_field::x);
    sel_dy = cities(arc_gap, city_field::y);
    if (within_support_reach()) support_found = 1;
  }
}

void clear_carrier_fields(float k, float n) {
  units(acting_empire, k, n, unit_field::carrier_number) = 0;
  units(acting_empire, k, n, unit_field::carrier_kind) = 0;
}

// The units aboard the booked one go into the reserve with it, each counted under its own kind,
// so that none is left riding a slot that a later unit takes.
void book_riders() {
  const float last_number = max_unit_number;
  for (int k = kind::army; k <= kind::boomer; ++k) {
    for (float n = 0; n <= last_number; n = n + 1) {
      if (units(acting_empire, k, n, unit_field::x) == 0) continue;
      if (units(acting_empire, k, n, unit_field::carrier_kind) != acting_kind) continue;
      if (units(acting_empire, k, n, unit_field::carrier_number) != acting_number) continue;
      reserve_count(acting_empire, k) = reserve_count(acting_empire, k) + 1;
      units(acting_empire, k, n, unit_field::x) = 0;
      clear_carrier_fields(static_cast<float>(k), n);
    }
  }
}

// The reserve keeps a count per kind, not the unit: a unit coming back is a fresh one.
void book_into_reserve() {
  reserve_count(acting_empire, acting_kind) = reserve_count(acting_empire, acting_kind) + 1;
  const float carrier_kind =
      units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind);
  if (carrier_kind > 0) {
    drop_from_carrier_load(
        acting_empire, acting_kind, carrier_kind,
        units(acting_empire, acting_kind, acting_number, unit_field::carrier_number));
    clear_carrier_fields(acting_kind, acting_number);
  }
  units(acting_empire, acting_kind, acting_number, unit_field::x) = 0;
  book_riders();
  // The order loop ends the unit's move on this.
  acting_guard = 1;
  support_found = 0;
}

}  // namespace

void put_in_reserve() {
  work_on_page0();
  support_found = 0;
  scan_armies();
  if (support_found != 1) scan_cities();
  if (support_found != 1) {
    message_text = " Can't, NO ARMY or CITY ";
    message_code = 3.004f;
    show_message();
    return;
  }
  // A computer empire's units go quietly.
  if (ai_turn == 0) {
    say_reserve();
    message_code = 3.414f;
    show_message();
  }
  book_into_reserve();
}

}  // namespace game
