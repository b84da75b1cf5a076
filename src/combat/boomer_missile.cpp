// The boomer's missile: the nearest foreign city in range, the launch, the flight through the
// fighters' interception and the blast at the city.
#include "combat/distance.h"
#include "combat/interception.h"
#include "combat/missiles.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/draw.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

// The missile flies as an ICBM in the one number no unit of play takes.
constexpr int kMissileSlot = 11;

// The missile's reach is the fighter-bomber's step, not the boomer's own.
float missile_reach() {
  return kind_speed(kind::fighter_bomber);
}

// The nearest city of another, non-neutral empire, into goal_x and goal_y; of two equally near
// the later one wins. probe_dist stays at the reach when none lies nearer.
void find_missile_target() {
  probe_dist = missile_range;
  const float last_city = city_count;
  for (int c = 1; c <= last_city; ++c) {
    const float owner = cities(c, city_field::owner);
    if (owner == acting_empire || owner == 0) continue;
    const float x = cities(c, city_field::x);
    const float y = cities(c, city_field::y);
    dir_x = acting_x - x;
    dir_y = acting_y - y;
    dir_length = straight_distance(dir_x, dir_y);
    if (dir_length > probe_dist) continue;
    probe_dist = dir_length;
    goal_x = x;
    goal_y = y;
  }
}

// The missile stands in for the acting unit while the fighters near its target fire at it;
// afterwards the boomer is the acting unit again and acting_x is 0 if the missile was hit.
void fly_missile() {
  const float boomer_number = acting_number;
  units(acting_empire, kind::icbm, kMissileSlot, unit_field::x) = goal_x;
  units(acting_empire, kind::icbm, kMissileSlot, unit_field::y) = goal_y;
  acting_kind = kind::icbm;
  acting_number = kMissileSlot;
  check_interception();
  acting_kind = kind::boomer;
  acting_number = boomer_number;
}

}  // namespace

void fire_boomer_missile() {
  // A boomer sunk earlier in its move has nothing left to fire from.
  if (acting_x == 0) return;
  missile_range = missile_reach();
  find_missile_target();
  platform::draw_circle(acting_x, acting_y, missile_range, empire_color(acting_empire) - 8);
  if (probe_dist == missile_range) {
    message_code = 3.525f;
    show_message();
    return;
  }
  play_shields_3();
  platform::draw_line(acting_x, acting_y, goal_x, goal_y, empire_color(acting_empire));
  wait_delay_units(1);
  fly_missile();
  if (acting_x == 0) return;
  detonate_warhead();
}

}  // namespace game
