// The rating of the spot a computer unit's approach reached: threats against targets, and the
// search for a safer spot when anything threatens it.
#include "combat/targets.h"
#include "combat/threat_rings.h"
#include "computer_player/approach.h"
#include "computer_player/computer_player.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/input_state.h"
#include "state/units.h"

namespace game {

namespace {

// Targets in reach weigh this many threats; the first empire plays boldest, the fourth most
// cautiously.
constexpr float kAggression = 3;
constexpr float kBoldEmpire = 1, kBoldAggression = 4;
constexpr float kCautiousEmpire = 4, kCautiousAggression = 2;

}  // namespace

void check_approach_spot() {
  draw_threat_rings();
  build_target_list();
  score_approach_spot();
  if (!(threat_count > 0)) return;
  // One search per planned move.
  if (searched != 0) return;
  ai_search_position();
  mouse_left = 1;
  ai_moved = 1;
}

void score_approach_spot() {
  // A top-speed step ends the move without combat: nothing in reach counts.
  if (speed_mode == 1) spot_gain = 0;
  aggression = kAggression;
  if (acting_empire == kBoldEmpire) aggression = kBoldAggression;
  if (acting_empire == kCautiousEmpire) aggression = kCautiousAggression;
  plan_score = static_cast<float>(static_cast<platform::Real>(aggression) * spot_gain -
                                  static_cast<platform::Real>(threat_count));
}

}  // namespace game
