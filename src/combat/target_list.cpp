// The acting unit's target list: what it could attack from the aim point.
#include "combat/targets.h"

#include <cmath>
#include <vector>

#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_kinds.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

constexpr int kLastRow = 20;
constexpr int kLastSlot = 10;
constexpr float kAirborneArmyLoad = 5;

// The kinds that never strike a city: ships, fighters, carriers, subs and boomers, and a
// bomber while it carries an army in place of its bombs.
bool strikes_cities() {
  const float k = acting_kind;
  if (is_kind(k, kind::ship) || is_kind(k, kind::fighter) || is_kind(k, kind::carrier) ||
      is_kind(k, kind::sub) || is_kind(k, kind::boomer)) {
    return false;
  }
  return !(is_kind(k, kind::bomber) && acting_load == kAirborneArmyLoad);
}

// Farther off than the radius along either axis is out whatever the root rounds to.
bool off_either_axis(float dx, float dy, float radius) {
  const platform::Real reach = platform::Real{radius} + 1;
  return std::fabs(platform::Real{dx}) > reach || std::fabs(platform::Real{dy}) > reach;
}

// The square of a single is exact in extended precision, as a power of 2 would give it, without
// the cost of one: the computer player rates a thousand spots a unit by this list.
float listed_distance(float dx, float dy) {
  const platform::Real x = dx, y = dy;
  return static_cast<float>(std::sqrt(x * x + y * y));
}

// Straight-line distance from the aim point; the world's seam is not bridged.
bool in_reach(float x, float y, float radius) {
  target_dx = aim_x - x;
  target_dy = aim_y - y;
  if (off_either_axis(target_dx, target_dy, radius)) return false;
  target_dist = listed_distance(target_dx, target_dy);
  return target_dist <= radius;
}

// A full list still counts what it finds, for the computer player's rating of the spot.
void add_target(float empire, float kind_of_target, float number) {
  if (tgt <= kLastRow) {
    targets(tgt, 0) = empire;
    targets(tgt, 1) = kind_of_target;
    targets(tgt, 2) = number;
  }
  tgt = tgt + 1;
}

}  // namespace

namespace {

// Every unit and city the acting kind may attack, wherever the aim point lies, in the list's
// order: `at` is called with probe_empire, probe_x and probe_y naming it and its kind and number.
template <class At>
void for_each_possible_target(At&& at) {
  const float last_empire = empire_count;
  const float last_number = max_unit_number;
  for (probe_empire = 1; probe_empire <= last_empire; probe_empire = probe_empire + 1) {
    if (probe_empire == acting_empire) continue;
    for (slot_index = 0; slot_index <= kLastSlot; slot_index = slot_index + 1) {
      target_kind = kind_targets(acting_kind, slot_index);
      if (target_kind < 0) continue;
      for (probe_number = 0; probe_number <= last_number; probe_number = probe_number + 1) {
        const float* record = unit_record(probe_empire, target_kind, probe_number);
        if (record == nullptr) continue;
        probe_x = record[unit_field::x];
        if (probe_x == 0) continue;
        probe_carrier_kind = record[unit_field::carrier_kind];
        if (probe_carrier_kind > 0) continue;
        probe_y = record[unit_field::y];
        at(target_kind, probe_number);
      }
    }
  }
  if (!strikes_cities()) return;
  const float last_city = city_count;
  for (probe_number = 1; probe_number <= last_city; probe_number = probe_number + 1) {
    probe_empire = cities(probe_number, city_field::owner);
    if (probe_empire == acting_empire) continue;
    if (probe_empire == 0 && acting_kind > kind::army) continue;
    probe_x = cities(probe_number, city_field::x);
    // A city taken out of the game keeps its row at (0, 0).
    if (probe_x == 0) continue;
    probe_y = cities(probe_number, city_field::y);
    at(static_cast<float>(kind::city), probe_number);
  }
}

// Where the targets of the last prepare_target_count stand.
struct PreparedTarget {
  float x, y;
};
std::vector<PreparedTarget> g_prepared;

}  // namespace

bool in_strike_reach(float from_x, float from_y, float x, float y, float radius) {
  const float dx = from_x - x, dy = from_y - y;
  return !off_either_axis(dx, dy, radius) && listed_distance(dx, dy) <= radius;
}

void build_target_list() {
  targets.fill(-1);
  tgt = 1;
  const float radius = kind_radius(acting_kind);
  for_each_possible_target([radius](float kind_of_target, float number) {
    if (in_reach(probe_x, probe_y, radius)) add_target(probe_empire, kind_of_target, number);
  });
  spot_gain = tgt - 1;
}

void prepare_target_count() {
  g_prepared.clear();
  for_each_possible_target([](float, float) { g_prepared.push_back({probe_x, probe_y}); });
}

void count_prepared_targets() {
  const float radius = kind_radius(acting_kind);
  float found = 0;
  for (const PreparedTarget& t : g_prepared)
    found = found + (in_reach(t.x, t.y, radius) ? 1.0f : 0.0f);
  spot_gain = found;
}

}  // namespace game
