// The warhead blast: the flash, and one attack on every foreign city and enemy unit in reach.
#include "combat/attack_roll.h"
#include "combat/destruction.h"
#include "combat/distance.h"
#include "combat/missiles.h"
#include "display/pages.h"
#include "display/sounds.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

// The flash's radius is the blast's reach: a thing on the ring is struck.
constexpr float kBlastRadius = 16;
constexpr int kFlashRing = 14;
constexpr int kFlashFill = 15;
// The tag the unit loader's diagnostic names the blast by.
constexpr float kBlastProbeTag = 2;

float blast_distance_of_probe() {
  return straight_distance(Real{goal_x} - probe_x, Real{goal_y} - probe_y);
}

void strike_cities_in_reach() {
  const float last_city = city_count;
  for (int c = 1; c <= last_city; ++c) {
    probe_kind = kind::city;
    probe_number = static_cast<float>(c);
    probe_empire = cities(c, city_field::owner);
    probe_x = cities(c, city_field::x);
    probe_y = cities(c, city_field::y);
    probe_dist = blast_distance_of_probe();
    if (probe_dist > kBlastRadius || probe_empire == acting_empire || probe_empire == 0) continue;
    resolve_attack();
  }
}

// Every slot once, in order of empire, kind and number: within an empire the riders (armies,
// fighters, fighter-bombers) come before their transports. The sweep keeps its own place, since
// a removal searches the cargo through the probe triple.
void sweep_blast_units() {
  const float last_empire = empire_count;
  for (int e = 1; e <= last_empire; ++e) {
    for (int k = 1; k <= 10; ++k) {
      const float last_number = max_unit_number;
      for (int n = 0; n <= last_number; ++n) {
        probe_empire = static_cast<float>(e);
        probe_kind = static_cast<float>(k);
        probe_number = static_cast<float>(n);
        probe_caller = kBlastProbeTag;
        load_probe_unit();
        if (probe_x == 0) continue;
        probe_dist = blast_distance_of_probe();
        if (probe_dist > kBlastRadius || probe_empire == acting_empire) continue;
        resolve_attack();
      }
    }
  }
}

}  // namespace

void detonate_warhead() {
  work_on_page0();
  platform::draw_circle(goal_x, goal_y, kBlastRadius, kFlashRing);
  platform::fill_area(goal_x, goal_y, kFlashFill, kFlashRing);
  play_title_jingle();
  wait_delay_units(3);
  strike_cities_in_reach();
  sweep_blast_units();
}

void resolve_attack() {
  victim_empire = probe_empire;
  victim_kind = probe_kind;
  victim_number = probe_number;
  // An ICBM's kills field holds its step, which is no skill of its own.
  if (is_kind(acting_kind, kind::icbm)) acting_kills = 0;
  roll_attack_on_victim();
  show_shot_at_victim();
  if (hit == 0) {
    report_miss();
    return;
  }
  destroy_target();
}

}  // namespace game
