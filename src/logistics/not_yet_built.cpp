// Logistics routines that other subsystems call before the logistics work has built them.
#include <cmath>

#include "logistics/reserve.h"
#include "platform/numeric.h"
#include "state/game_state.h"

namespace game {

namespace {

// Within reach of the reserve's collection: 16 pixels, straight across the map.
bool within_reserve_reach(platform::Real x, platform::Real y) {
  const platform::Real dx = x - acting_x;
  const platform::Real dy = y - acting_y;
  return std::sqrt(dx * dx + dy * dy) <= 16;
}

}  // namespace

void handle_reserve_button() {
  if (bar_left > 0) {
    put_in_reserve();
    return;
  }
  if (bar_right > 0) {
    bar_right = 0;
    bar_left = 0;
    activate_reserve();
  }
}

// The real routine also speaks and shows its answer; for now it only takes the unit off the
// map when a base is in reach.
void put_in_reserve() {
  bool base = false;
  for (int n = 0; n <= 10; ++n) {
    const float x = units(acting_empire, kind::army, n, unit_field::x);
    if (x > 0 && units(acting_empire, kind::army, n, unit_field::carrier_kind) <= 0 &&
        within_reserve_reach(x, units(acting_empire, kind::army, n, unit_field::y)))
      base = true;
  }
  for (int c = 1; c <= city_count; ++c) {
    if (cities(c, city_field::owner) == acting_empire &&
        within_reserve_reach(cities(c, city_field::x), cities(c, city_field::y)))
      base = true;
  }
  if (!base) return;
  reserve_count(acting_empire, acting_kind) = reserve_count(acting_empire, acting_kind) + 1;
  units(acting_empire, acting_kind, acting_number, unit_field::x) = 0;
  acting_guard = 1;
}

// The real activation asks for a kind and places the unit; for now it brings nothing back.
void activate_reserve() {}

}  // namespace game
