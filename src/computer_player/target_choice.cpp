// The computer player's target: the cheapest enemy city or army to reach, by the ground along
// the straight line to it.
#include "computer_player/computer_player.h"
#include "display/ground_probes.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

constexpr float kSeaColor = 1;
constexpr float kLandColor = 8;

// One step of the walk: land before any sea, sea, and land after it each cost one; coast and
// ground off the map cost nothing. A line with as much sea and land beyond it as the acting
// kind's strike radius is out of reach. The first sea step is remembered, with the land before
// it, as the coast the unit should head for.
void tally_path_step() {
  if (water_count > 0 && aim_color == kLandColor) land_after_water = land_after_water + 1;
  if (aim_color == kLandColor && water_count < 1) land_before_water = land_before_water + 1;
  if (aim_color == kSeaColor) water_count = water_count + 1;
  if (static_cast<Real>(water_count) + land_after_water >= kind_radius(acting_kind)) path_clear = 0;
  if (water_count > 0 && coast_land_count == -1) {
    coast_land_count = land_before_water;
    coast_x = aim_x;
    coast_y = aim_y;
  }
}

// A candidate's cost, walked one pixel at a time from the acting unit to it; the world's wrap
// is not taken, and the unit's own point is never sampled.
void walk_to_candidate() {
  delta_x = static_cast<float>(static_cast<Real>(point_x) - acting_x);
  delta_y = static_cast<float>(static_cast<Real>(point_y) - acting_y);
  compute_vector_length();
  // A candidate on the unit's own point has no direction; its walk takes no step anyway.
  dir_x = vector_len == 0 ? 0.0f : static_cast<float>(static_cast<Real>(delta_x) / vector_len);
  dir_y = vector_len == 0 ? 0.0f : static_cast<float>(static_cast<Real>(delta_y) / vector_len);
  path_clear = 1;
  land_before_water = 0;
  water_count = 0;
  land_after_water = 0;
  ai_request = 0;
  coast_land_count = -1;
  const float limit = vector_len;
  for (path_step = 1; path_step <= limit; path_step = path_step + 1) {
    aim_x = static_cast<float>(static_cast<Real>(acting_x) +
                               static_cast<Real>(path_step) * static_cast<Real>(dir_x));
    aim_y = static_cast<float>(static_cast<Real>(acting_y) +
                               static_cast<Real>(path_step) * static_cast<Real>(dir_y));
    read_ground_color_at_aim();
    tally_path_step();
  }
}

}  // namespace

void ai_rate_target() {
  walk_to_candidate();
  if (path_clear == 0) return;
  ai_request = static_cast<float>(static_cast<Real>(land_before_water) + water_count +
                                  static_cast<Real>(land_after_water));
  if (ai_request > best_city_cost || ai_request > best_army_cost) return;
  if (victim_kind == 0) {
    best_city_cost = ai_request;
    best_city = city_index;
  }
  if (victim_kind == kind::army) best_army_cost = ai_request;
  goal_x = point_x;
  goal_y = point_y;
  if (coast_land_count > 0) {
    goal_x = coast_x;
    goal_y = coast_y;
  }
}

void ai_choose_target() {
  // Every city not the acting empire's own, then every army slot of every other empire; a
  // later candidate of equal cost wins, and a city wins a tie with an army. Empty slots and
  // removed cities are no candidates.
  const float last_city = city_count;
  for (city_index = 1; city_index <= last_city; city_index = city_index + 1) {
    get_city();
    if (victim_color == acting_empire) continue;
    if (cities(city_index, city_field::x) == 0) continue;
    victim_kind = 0;
    ai_rate_target();
  }
  const float last_empire = empire_count;
  for (victim_empire = 1; victim_empire <= last_empire; victim_empire = victim_empire + 1) {
    const float last_number = max_unit_number;
    for (victim_number = 0; victim_number <= last_number; victim_number = victim_number + 1) {
      victim_kind = kind::army;
      load_victim_unit();
      if (victim_empire == acting_empire) continue;
      if (units(victim_empire, victim_kind, victim_number, unit_field::x) == 0) continue;
      ai_rate_target();
    }
  }
  victim_kind = 0;
  target_cost = best_city_cost;
  if (best_city_cost > best_army_cost) {
    victim_kind = kind::army;
    target_cost = best_army_cost;
  }
}

}  // namespace game
