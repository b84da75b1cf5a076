// The position search: for a threatened unit, random spots within one step are tried and the
// best scoring one becomes the aim.
#include "combat/targets.h"
#include "combat/threat_rings.h"
#include "computer_player/computer_player.h"
#include "display/ground_probes.h"
#include "display/messages.h"
#include "movement/aiming.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

constexpr float kTrials = 1000;
// Spots that fail the length, path or ground test are drawn again without counting as a trial.
// A unit that no spot within its step can leave (an army aboard a ship far out at sea, say)
// would draw for ever: the search gives up after this many draws in all.
constexpr int kMostDraws = 20000;
constexpr float kNoSpotScore = -10;
constexpr float kFarAway = 1000;
constexpr float kOffMap = -1;

// One offset within the closed disc of the step around the unit, x drawn first; longer ones are
// drawn again.
void draw_trial_offset() {
  const Real step = step_length;
  const Real rx = platform::generate_random();
  velocity_x = static_cast<float>(rx * 2 * step - step);
  const Real ry = platform::generate_random();
  velocity_y = static_cast<float>(ry * 2 * step - step);
  delta_x = velocity_x;
  delta_y = velocity_y;
  compute_vector_length();
}

// A spot the unit can go to: a clear path and ground that is on the map and not its blocking
// colour. Trial spots are never wrapped, so every path is walked.
bool trial_spot_passes() {
  aim_x = static_cast<float>(static_cast<Real>(acting_x) + velocity_x);
  aim_y = static_cast<float>(static_cast<Real>(acting_y) + velocity_y);
  point_x = aim_x;
  point_y = aim_y;
  aim_wrapped = 0;
  check_path();
  if (path_clear == 0) return false;
  aim_x = point_x;
  aim_y = point_y;
  read_ground_color_at_aim();
  return aim_color != blocking_color && aim_color != kOffMap;
}

// The spot's worth: its targets (none in speed mode) weighed by the empire's aggression,
// less the enemies that threaten it, counted as the threat rings and the target list count them.
void score_trial_spot() {
  count_prepared_threats();
  platform::handle_pending_events();
  count_prepared_targets();
  platform::handle_pending_events();
  if (speed_mode == 1) spot_gain = 0;
  trial_score = static_cast<float>(static_cast<Real>(aggression) * spot_gain -
                                   static_cast<Real>(threat_count));
}

}  // namespace

void ai_search_position() {
  searched = 1;
  saved_aim_x = aim_x;
  saved_aim_y = aim_y;
  saved_score = plan_score;
  saved_goal_x = goal_x;
  saved_goal_y = goal_y;
  const float saved_wrapped = aim_wrapped;
  plan_score = kNoSpotScore;
  best_goal_distance = kFarAway;
  if (speed_mode == 0) step_length = kind_speed(acting_kind);
  if (speed_mode == 1) {
    step_length = kind_top_speed(acting_kind);
    message_code = 2.28f;
    show_message();
  }

  // Nothing moves while the spots are tried: who could threaten the unit, and what it could
  // attack, are noted once and counted at each spot.
  prepare_threat_count();
  prepare_target_count();
  bool recorded = false;
  int draws = 0;
  for (last_army_number = 1; last_army_number <= kTrials && draws < kMostDraws;) {
    ++draws;
    draw_trial_offset();
    if (vector_len > step_length) continue;
    if (!trial_spot_passes()) continue;
    score_trial_spot();
    const bool kept = !(trial_score < saved_score || trial_score < plan_score);
    if (kept) {
      delta_x = static_cast<float>(static_cast<Real>(saved_goal_x) - point_x);
      delta_y = static_cast<float>(static_cast<Real>(saved_goal_y) - point_y);
      compute_vector_length();
      // In speed mode only a spot nearer the goal than the best one so far is taken.
      if (speed_mode != 1 || vector_len < best_goal_distance) {
        plan_score = trial_score;
        goal_x = point_x;
        goal_y = point_y;
        best_goal_distance = vector_len;
        recorded = true;
      }
    }
    last_army_number = last_army_number + 1;
  }

  if (recorded && plan_score > saved_score) {
    aim_x = goal_x;
    aim_y = goal_y;
    aim_wrapped = 0;
  } else {
    // Nothing better than the plan on entry: the unit keeps its aim (never the far goal,
    // which the search did not test).
    aim_x = saved_aim_x;
    aim_y = saved_aim_y;
    aim_wrapped = saved_wrapped;
  }
}

}  // namespace game
