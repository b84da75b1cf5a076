// Threat rings: the enemies that could reach the aim point and attack the acting kind.
#include "combat/threat_rings.h"

#include <array>
#include <cmath>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

// A unit or city covers the aim point within its reach (one step and its strike radius) and
// this much more.
constexpr float kCoverSlack = 2;
// The slots of a kind's row of kind_targets.
constexpr int kLastSlot = 10;
// The city slots, whatever number of cities the game kept.
constexpr int kCitySlots = 30;

// What an aircraft's load leaves it able to strike: without bombs only aircraft, with an army
// aboard no kind at sea.
enum class Armament { Full, NoBombs, CarryingArmy };

constexpr float kNoBombsLoad = 0;
constexpr float kAirborneArmyLoad = 5;

bool turned_away(Armament armament, float target) {
  const bool at_sea = is_sea_kind(target);
  if (armament == Armament::NoBombs) return at_sea || is_kind(target, kind::army);
  if (armament == Armament::CarryingArmy) return at_sea;
  return false;
}

Armament armament_of(float kind, float load) {
  Armament armament = Armament::Full;
  if ((is_kind(kind, kind::fighter_bomber) || is_kind(kind, kind::bomber)) && load == kNoBombsLoad)
    armament = Armament::NoBombs;
  if (is_kind(kind, kind::bomber) && load == kAirborneArmyLoad) armament = Armament::CarryingArmy;
  return armament;
}

// The straight distance from (x, y) to the aim point; the world's wrap-around plays no part.
float distance_to_aim(float x, float y) {
  const Real dx = Real{x} - aim_x;
  const Real dy = Real{y} - aim_y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Measures the kind's reach from (probe_x, probe_y): true when that covers the aim point.
bool covers_aim(float kind) {
  threat_reach = kind_speed(kind) + kind_radius(kind);
  // Farther off than the cover along either axis is out whatever the root rounds to; most units
  // of a scan are, and the computer player scans a thousand spots a move.
  const Real cover = Real{threat_reach} + kCoverSlack + 1;
  if (std::fabs(Real{probe_x} - aim_x) > cover || std::fabs(Real{probe_y} - aim_y) > cover)
    return false;
  probe_dist = distance_to_aim(probe_x, probe_y);
  return !(probe_dist > threat_reach + kCoverSlack);
}

void ring_unit() {
  const int64_t colour = platform::to_integer(empire_color(probe_empire));
  work_on_page1();
  platform::draw_circle(probe_x, probe_y, threat_reach, colour);
  work_on_page0();
  platform::draw_circle(probe_x, probe_y, threat_reach, colour);
}

// A ring of forty arcs starting every nine degrees, on the drawing page.
void draw_arcs(float length, float gap) {
  const float colour = empire_color(probe_empire);
  const Real full_turn = Real{pi} * 2;
  slot_index = 0;
  degree_radians = static_cast<float>(full_turn / 360);
  arc_length = length;
  arc_gap = gap;
  do {
    const Real end = Real{slot_index} + Real{arc_length} * degree_radians;
    platform::draw_circle(probe_x, probe_y, threat_reach, colour, slot_index,
                          static_cast<double>(end));
    slot_index =
        static_cast<float>(Real{slot_index} + (Real{arc_length} + arc_gap) * degree_radians);
  } while (Real{slot_index} + Real{arc_length} * degree_radians < full_turn);
}

void count_units() {
  // How often each kind's target list names the acting kind: the same for every unit of the
  // scan, so it is counted once (the computer player counts the threats at a thousand spots).
  std::array<int, kind::boomer + 1> listings{};
  for (int k = kind::army; k <= kind::boomer; ++k)
    for (int slot = 0; slot <= kLastSlot; ++slot)
      listings[k] += kind_targets(k, slot) == acting_kind;
  work_on_page0();
  const float last_empire = empire_count;
  for (probe_empire = 1; probe_empire <= last_empire; probe_empire = probe_empire + 1) {
    if (probe_empire == acting_empire) continue;
    for (probe_kind = kind::army; probe_kind <= kind::boomer; probe_kind = probe_kind + 1) {
      const int listed = listings[static_cast<int>(probe_kind)];
      if (listed == 0 || is_kind(probe_kind, kind::icbm)) continue;
      const float last = max_unit_number;
      for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
        // The scan reads three fields of every slot: straight from the record, not through the
        // probe loader.
        const float* record = unit_record(probe_empire, probe_kind, probe_number);
        if (record == nullptr || record[unit_field::x] == 0) continue;
        probe_x = record[unit_field::x];
        probe_y = record[unit_field::y];
        probe_load = record[unit_field::load];
        if (turned_away(armament_of(probe_kind, probe_load), acting_kind)) continue;
        if (!covers_aim(probe_kind)) continue;
        for (int i = 0; i < listed; ++i) {
          threat_count = threat_count + 1;
          if (ai_turn > 0) continue;
          ring_unit();
        }
      }
    }
  }
}

// A foreign city threatens as the kind it has on order, a neutral one as an army; a city about
// to launch a missile does not count. A city taken off the map by the new game is passed by.
void count_cities() {
  for (ring_city = 1; ring_city <= kCitySlots; ring_city = ring_city + 1) {
    if (cities(ring_city, city_field::x) == 0) continue;
    probe_empire = cities(ring_city, city_field::owner);
    if (probe_empire == acting_empire) continue;
    probe_kind = cities(ring_city, city_field::order_kind);
    if (is_kind(probe_kind, kind::icbm)) continue;
    if (probe_empire == 0) probe_kind = kind::army;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
      if (kind_targets(probe_kind, slot) != acting_kind) continue;
      probe_x = cities(ring_city, city_field::x);
      probe_y = cities(ring_city, city_field::y);
      if (!covers_aim(probe_kind)) continue;
      threat_count = threat_count + 1;
      if (ai_turn > 0) continue;
      work_on_page1();
      platform::draw_circle(probe_x, probe_y, Real{threat_reach} + 1,
                            platform::to_integer(empire_color(probe_empire)));
      work_on_page0();
      // Dots for a city whose production has not started, dashes over them once it has.
      draw_arcs(1, 8);
      if (cities(ring_city, city_field::progress) < 1) break;
      draw_arcs(4, 5);
    }
  }
}

}  // namespace

void draw_threat_rings() {
  threat_count = 0;
  count_units();
  count_cities();
}

}  // namespace game
