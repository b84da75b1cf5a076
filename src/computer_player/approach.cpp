// A computer unit's approach to its chosen target: the goal, the direction, and the far and
// near steps that keep its aim off the colour its kind may not stop on.
#include "computer_player/approach.h"

#include <bit>
#include <cstdint>

#include "combat/targets.h"
#include "computer_player/computer_player.h"
#include "display/ground_probes.h"
#include "display/pages.h"
#include "movement/aiming.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/setup_state.h"
#include "state/unit_kinds.h"
#include "state/units.h"

namespace game {

namespace {

using platform::Real;

// The approach found no step off the blocking colour: the unit stays where it is, and the unit
// phase ends its move without a step.
void hold_after_approach() {
  aim_x = acting_x;
  aim_y = acting_y;
  speed_mode = 0;
  ai_moved = 0;
}

// Where a step of `step` along the direction would store the unit, as set_aim_point sums it.
float stored_along(float from, float step, float dir) {
  const float velocity = step * dir;
  return static_cast<float>(static_cast<Real>(from) + velocity);
}

bool step_reaches_goal(float step, float radius) {
  return in_strike_reach(stored_along(acting_x, step, dir_x), stored_along(acting_y, step, dir_y),
                         goal_x, goal_y, radius);
}

// A step meant to end on the strike radius can store a position a rounding outside it, where the
// target list never finds the target and every later step is too short to store a move: the unit
// would stand there for good. Such a step is lengthened to the shortest single that ends inside.
// The search never goes a pixel nearer than the radius; a goal not reached even there keeps the
// step as it was.
void lengthen_into_reach(float radius) {
  if (step_reaches_goal(step_length, radius)) return;
  const float nearest = static_cast<float>(static_cast<Real>(step_length) + 1);
  if (!step_reaches_goal(nearest, radius)) return;
  // Positive singles order as their bit patterns: halve the patterns between a step that falls
  // short and one that reaches.
  uint32_t short_of = std::bit_cast<uint32_t>(step_length);
  uint32_t reaching = std::bit_cast<uint32_t>(nearest);
  while (reaching - short_of > 1) {
    const uint32_t middle = short_of + (reaching - short_of) / 2;
    if (step_reaches_goal(std::bit_cast<float>(middle), radius)) {
      reaching = middle;
    } else {
      short_of = middle;
    }
  }
  step_length = std::bit_cast<float>(reaching);
}

}  // namespace

bool steers_without_rating(Real empire) {
  return empire_name(empire).starts_with('.');
}

void ai_move_to_target() {
  ai_moved = 1;
  mouse_left = 1;
  path_clear = 1;
  approach_slack = 1;
  work_on_page0();
  // A city target heads for the city itself, whatever coast point its rating recorded.
  if (is_kind(victim_kind, kind::city)) {
    city_index = best_city;
    get_city();
    goal_x = point_x;
    goal_y = point_y;
  }
  if (is_kind(victim_kind, kind::army)) {
    point_x = goal_x;
    point_y = goal_y;
  }
  delta_x = point_x - acting_x;
  delta_y = point_y - acting_y;
  compute_vector_length();
  // A goal on the unit's own spot has no direction; standing still is the only step toward it.
  if (vector_len > 0) {
    dir_x = delta_x / vector_len;
    dir_y = delta_y / vector_len;
  } else {
    dir_x = 0;
    dir_y = 0;
  }
  const bool far = target_cost > kind_speed(acting_kind) + kind_radius(acting_kind);
  if ((far ? far_approach() : near_approach()) == ApproachEnd::Held) {
    hold_after_approach();
    return;
  }
  if (steers_without_rating(acting_empire)) return;
  check_approach_spot();
}

ApproachEnd far_approach() {
  const float top = kind_top_speed(acting_kind);
  // A top-speed step that would end within two contact radii of the target is cut back.
  const float limit = target_cost - 2 * kind_radius(acting_kind);
  for (;;) {
    platform::handle_pending_events();
    speed_mode = 1;
    step_length = top;
    if (step_length > limit) {
      // Each blocked try takes one pixel less off the cut step; it never outgrows top speed,
      // so a computer step is never longer than a player's.
      const float cut = static_cast<float>(static_cast<Real>(limit) - approach_slack);
      step_length = cut < top ? cut : top;
    }
    try_approach_step();
    if (aim_color != blocking_color) return ApproachEnd::Aimed;
    // At top speed a longer try is not allowed and the same try would land on the same spot.
    if (!(step_length < top)) return ApproachEnd::Held;
    approach_slack = approach_slack - 1;
  }
}

ApproachEnd near_approach() {
  speed_mode = 0;
  step_length = 0;
  approach_slack = 0;
  const float radius = kind_radius(acting_kind);
  // An army target is met one pixel farther out than a city.
  const Real army_margin = is_kind(victim_kind, kind::army) ? 1 : 0;
  for (;;) {
    platform::handle_pending_events();
    if (vector_len > radius) {
      step_length =
          static_cast<float>(static_cast<Real>(vector_len) - radius - army_margin - approach_slack);
      // Only the first try at a city is meant to end on the radius itself.
      if (army_margin == 0 && approach_slack == 0) lengthen_into_reach(radius);
    }
    try_approach_step();
    if (aim_color != blocking_color) return ApproachEnd::Aimed;
    // A step of 0 or less already stood on or behind the unit: shorter ones only wander.
    if (!(step_length > 0)) return ApproachEnd::Held;
    approach_slack = approach_slack + 1;
  }
}

void try_approach_step() {
  velocity_x = step_length * dir_x;
  velocity_y = step_length * dir_y;
  set_aim_point();
  read_ground_color_at_aim();
}

}  // namespace game
