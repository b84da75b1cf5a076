// The production turn: research points, order progress and the logistics limit, city by city.
#include "logistics/production.h"

#include <cstdint>

#include "display/map_redraw.h"
#include "display/pages.h"
#include "display/panels.h"
#include "display/sounds.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

// Units that the cities support on the map: the exact product of the two singles, rounded once.
int64_t logistics_limit_of_production() {
  return platform::to_integer(Real{items_per_city} * Real{cities_held(acting_empire)});
}

// A finished order. The cost counts in the force value wherever the unit ends up.
void complete_order() {
  cities(acting_number, city_field::progress) = 0;
  acting_kind = cities(acting_number, city_field::order_kind);
  force_value(acting_empire) = force_value(acting_empire) + kind_cost(acting_kind);
  // A unit placed earlier in this turn already counts, so the limit holds for the running
  // count; a missile never counts and is never held back.
  const bool over_limit = Real{equipment_count(acting_empire)} > logistics_limit_of_production();
  if (over_limit && !is_kind(acting_kind, kind::icbm)) {
    reserve_count(acting_empire, acting_kind) = reserve_count(acting_empire, acting_kind) + 1;
    play_tone_6000hz();
    return;
  }
  place_completed_unit();
}

// One city's turn of production.
void work_city() {
  if (cities(acting_number, city_field::owner) != acting_empire) return;
  // A city that the new-game dialog took off the map can still have been handed out: it stands
  // nowhere, so it neither researches nor builds.
  if (cities(acting_number, city_field::x) == 0) return;
  rd_points(acting_empire) = static_cast<float>(
      rd_points(acting_empire) + platform::floor(2 * Real{platform::generate_random()}));
  if (cities(acting_number, city_field::order_kind) == 0) {
    // A city without an order puts its whole effort into research.
    rd_points(acting_empire) = static_cast<float>(
        rd_points(acting_empire) + platform::floor(4 * Real{platform::generate_random()}) + 1);
    return;
  }
  cities(acting_number, city_field::progress) = cities(acting_number, city_field::progress) + 1;
  if (cities(acting_number, city_field::required) > cities(acting_number, city_field::progress))
    return;
  complete_order();
}

}  // namespace

void run_city_production() {
  const float last_city = city_count;
  for (acting_number = 1; acting_number <= last_city; acting_number = acting_number + 1) {
    platform::handle_pending_events();
    work_city();
  }
}

void produce_for_empire() {
  show_unit_panel_all_pages();
  run_city_production();
  // Everything made in the turn appears at once, with its track from its city.
  work_on_page0();
  redraw_map_display();
}

}  // namespace game
