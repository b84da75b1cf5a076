// One move of an ICBM: its course, one step toward the target, and the arrival.
#include "combat/destruction.h"
#include "combat/distance.h"
#include "combat/interception.h"
#include "combat/missiles.h"
#include "computer_player/computer_player.h"
#include "display/sounds.h"
#include "display/view_reset.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

// Within the fighter-bomber's step of its target a missile has arrived.
float arrival_distance() {
  return kind_speed(kind::fighter_bomber);
}

float& missile_field(int field) {
  return units(acting_empire, kind::icbm, acting_number, field);
}

void measure_to_target() {
  dir_x = goal_x - acting_x;
  dir_y = goal_y - acting_y;
  dir_length = straight_distance(dir_x, dir_y);
}

// A full step along the course; a missile aimed at its own position has no course to follow
// and stays where it stands (it has arrived).
void step_toward_target() {
  acting_start_x = acting_x;
  acting_start_y = acting_y;
  if (dir_length != 0) {
    const Real step = icbm_step;
    const Real length = dir_length;
    acting_x = static_cast<float>(Real{acting_x} + (step * Real{dir_x}) / length);
    acting_y = static_cast<float>(Real{acting_y} + (step * Real{dir_y}) / length);
  }
  missile_field(unit_field::x) = acting_x;
  missile_field(unit_field::y) = acting_y;
  platform::draw_line(acting_start_x, acting_start_y, acting_x, acting_y,
                      empire_color(acting_empire));
  wait_delay_units(1);
}

}  // namespace

void fly_icbm() {
  // A speed mode left by the unit before must not give the missile a second interception at
  // the end of its move.
  speed_mode = 0;
  load_acting_unit();
  if (acting_x == 0 || acting_guard == 1) return;
  // Only a human's click gives a missile its course: a computer empire's missile without one
  // stays on the ground.
  if (acting_kills == 0 && is_computer_empire(acting_empire)) return;
  reset_view();
  if (acting_kills == 0) {
    say_go_for_launch();
    choose_icbm_target();
  }
  icbm_step = missile_field(unit_field::kills);
  goal_x = missile_field(unit_field::target_x);
  goal_y = missile_field(unit_field::target_y);
  measure_to_target();
  step_toward_target();
  measure_to_target();
  if (dir_length > arrival_distance()) return;
  check_interception();
  if (acting_x == 0) return;
  // The slot is empty before the blast, so the redraws of its kills no longer show the missile.
  clear_acting_unit();
  detonate_warhead();
}

}  // namespace game
