// The landing check: an aircraft landed at a base is refilled, one near a base is shown where.
#include "display/ground_probes.h"
#include "display/load_status.h"
#include "display/sounds.h"
#include "movement/fuel.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

constexpr float kSea = 1;
// A base within this many pixels lands the aircraft (strictly closer); the same radius around
// the aim point tells the player a base is near.
constexpr float kBaseRadius = 16;
constexpr double kLandingCircleColor = 9;
constexpr float kAirborneArmyLoad = 5;

// landing_state: nothing near, a base near the aim point, landed, landed carrying an army.
constexpr float kNoBase = 0;
constexpr float kNearBase = 1;
constexpr float kLanded = 2;
constexpr float kLandedWithArmy = 3;

float distance(float x1, float y1, float x2, float y2) {
  const platform::Real dx = static_cast<float>(x1 - x2), dy = static_cast<float>(y1 - y2);
  return static_cast<float>(platform::compute_square_root(dx * dx + dy * dy));
}

// Only fighters, fighter-bombers and bombers land; a carrier never refuels.
bool lands() {
  const float k = acting_kind;
  return !(is_kind(k, kind::army) || is_kind(k, kind::ship) || is_kind(k, kind::carrier) ||
           is_kind(k, kind::sub) || is_kind(k, kind::icbm) || is_kind(k, kind::boomer));
}

// An own army that rides on nothing is a base; the aim point counts as near it up to 16
// inclusive, unless the aim is on the sea.
void scan_armies() {
  probe_empire = acting_empire;
  probe_kind = kind::army;
  const float last = max_unit_number;
  for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
    load_probe_unit();
    if (probe_x == 0 || probe_carrier_kind > 0) continue;
    base_dist = distance(acting_x, acting_y, probe_x, probe_y);
    if (base_dist < kBaseRadius) landing_state = kLanded;
    probe_dist = distance(aim_x, aim_y, probe_x, probe_y);
    if (probe_dist > kBaseRadius || aim_color == kSea) continue;
    if (landing_state == kNoBase) landing_state = kNearBase;
  }
}

// An own city is a base only while the aim point is not on the sea; near means strictly closer
// than 16 here.
void scan_cities() {
  const float last = city_count;
  for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
    if (cities(probe_number, city_field::owner) != acting_empire || aim_color == kSea) continue;
    probe_x = cities(probe_number, city_field::x);
    probe_y = cities(probe_number, city_field::y);
    base_dist = distance(acting_x, acting_y, probe_x, probe_y);
    if (base_dist < kBaseRadius) landing_state = kLanded;
    probe_dist = distance(aim_x, aim_y, probe_x, probe_y);
    if (probe_dist < kBaseRadius && landing_state == kNoBase) landing_state = kNearBase;
  }
}

void circle_and_pause(float x, float y, platform::Real units_of_delay) {
  platform::draw_circle(x, y, kBaseRadius, kLandingCircleColor);
  wait_delay_units(units_of_delay);
}

}  // namespace

void check_landing() {
  landing_state = kNoBase;
  if (!lands() || acting_x == 0) return;

  if (is_kind(acting_carrier_kind, kind::carrier)) {
    // Aboard a carrier the aircraft is serviced on every pass, wherever the carrier is.
    landing_state = kLanded;
  } else {
    read_ground_color_at_aim();
    scan_armies();
    if (landing_state != kLanded) {
      read_ground_color_at_aim();
      scan_cities();
    }
    read_ground_color_at_unit();
    // Over the sea no base lands the aircraft; it is only near one.
    if (ground_color == kSea && landing_state > kNoBase) landing_state = kNearBase;
    if (landing_state == kNearBase) {
      circle_and_pause(aim_x, aim_y, 0.05);
      return;
    }
    if (landing_state > kNearBase) {
      play_rising_scale();
      landed = 1;
    }
  }

  if (landing_state == kLanded && is_kind(acting_kind, kind::bomber) &&
      acting_load == kAirborneArmyLoad) {
    landing_state = kLandedWithArmy;  // the army stays aboard: fuel only
  }
  if (landing_state == kLanded) {
    acting_load = kind_load(acting_kind);
    acting_fuel = kind_fuel(acting_kind);
    circle_and_pause(acting_x, acting_y, 0.1);
  }
  if (landing_state == kLandedWithArmy) {
    acting_fuel = kind_fuel(acting_kind);
    circle_and_pause(acting_x, acting_y, 0.1);
  }
  units(acting_empire, acting_kind, acting_number, unit_field::fuel) = acting_fuel;
  units(acting_empire, acting_kind, acting_number, unit_field::load) = acting_load;
  show_unit_load_status();
}

}  // namespace game
