// The plan of a computer unit's move: the planning view, the target choice, and the decision
// between holding and approaching with the aim line that shows the step.
#include "computer_player/computer_player.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "state/combat_state.h"
#include "state/input_state.h"
#include "state/units.h"

namespace game {

namespace {

// No path cost reaches it: a best cost still at this value recorded nothing.
constexpr float kNoTarget = 1000;
// The aim line, yellow in the game's palette, from the unit to where it steps.
constexpr int kAimLineColour = 14;
// The computer player's view: a still copy of the composed map while it plans.
constexpr int kWorkPage = 1;
constexpr int kPlanningPage = 5;

}  // namespace

void ai_plan_move() {
  victim_empire = 0;
  victim_kind = 0;
  victim_number = 0;
  platform::copy_page(kWorkPage, kPlanningPage);
  work_on_page5_show5();
  // Every plan starts afresh: nothing of the previous unit's choice reaches this one.
  goal_x = acting_x;
  goal_y = acting_y;
  best_city_cost = kNoTarget;
  best_army_cost = kNoTarget;
  ai_choose_target();
  hold_or_approach();
}

void hold_or_approach() {
  if (best_city_cost == kNoTarget && best_army_cost == kNoTarget) {
    ai_hold_position();
    return;
  }
  ai_move_to_target();
  // An approach that found no step off the blocking colour held the unit: nothing to show.
  if (ai_moved != 1) return;
  platform::draw_line(acting_x, acting_y, aim_x, aim_y, kAimLineColour, platform::LineKind::Line);
}

}  // namespace game
