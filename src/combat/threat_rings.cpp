// Threat rings: the enemies that could reach the aim point and attack the acting kind.
#include "combat/threat_rings.h"

#include <array>
#include <cmath>
#include <vector>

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

// Measures a reach from (probe_x, probe_y): true when that covers the aim point.
bool covered_within(float reach) {
  threat_reach = reach;
  // Farther off than the cover along either axis is out whatever the root rounds to; most units
  // of a scan are, and the computer player scans a thousand spots a move.
  const Real cover = Real{threat_reach} + kCoverSlack + 1;
  if (std::fabs(Real{probe_x} - aim_x) > cover || std::fabs(Real{probe_y} - aim_y) > cover)
    return false;
  probe_dist = distance_to_aim(probe_x, probe_y);
  return !(probe_dist > threat_reach + kCoverSlack);
}

bool covers_aim(float kind) {
  return covered_within(kind_speed(kind) + kind_radius(kind));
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

// How often each kind's target list names the acting kind: the same for every unit and city of
// a scan, so it is counted once per scan. A city's order that names no kind is counted as the
// table has it.
class Listings {
 public:
  Listings() {
    for (int k = kind::city; k <= kind::last_slot; ++k)
      for (int slot = 0; slot <= kLastSlot; ++slot)
        counts_[k] += kind_targets(k, slot) == acting_kind;
  }
  int of(float k) const {
    const int whole = static_cast<int>(k);
    if (whole == k && whole >= kind::city && whole <= kind::last_slot) return counts_[whole];
    int n = 0;
    for (int slot = 0; slot <= kLastSlot; ++slot) n += kind_targets(k, slot) == acting_kind;
    return n;
  }

 private:
  std::array<int, kind::last_slot + 1> counts_{};
};

// Every unit and city that may strike the acting kind, wherever the aim point lies: `at` is
// called with probe_empire, probe_kind, probe_x and probe_y naming it (ring_city too for a
// city) and how often the acting kind stands in its kind's list.
template <class At>
void for_each_possible_threat(At&& at) {
  const Listings listings;
  work_on_page0();
  const float last_empire = empire_count;
  for (probe_empire = 1; probe_empire <= last_empire; probe_empire = probe_empire + 1) {
    if (probe_empire == acting_empire) continue;
    for (probe_kind = kind::army; probe_kind <= kind::boomer; probe_kind = probe_kind + 1) {
      const int listed = listings.of(probe_kind);
      if (listed == 0 || is_kind(probe_kind, kind::icbm)) continue;
      const float last = max_unit_number;
      for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
        // Three fields of every slot, straight from the record rather than through the loader.
        const float* record = unit_record(probe_empire, probe_kind, probe_number);
        if (record == nullptr || record[unit_field::x] == 0) continue;
        probe_x = record[unit_field::x];
        probe_y = record[unit_field::y];
        probe_load = record[unit_field::load];
        if (turned_away(armament_of(probe_kind, probe_load), acting_kind)) continue;
        at(listed, false);
      }
    }
  }
  // A foreign city threatens as the kind it has on order, a neutral one as an army; a city about
  // to launch a missile does not count. A city taken off the map by the new game is passed by.
  for (ring_city = 1; ring_city <= kCitySlots; ring_city = ring_city + 1) {
    if (cities(ring_city, city_field::x) == 0) continue;
    probe_empire = cities(ring_city, city_field::owner);
    if (probe_empire == acting_empire) continue;
    probe_kind = cities(ring_city, city_field::order_kind);
    if (is_kind(probe_kind, kind::icbm)) continue;
    if (probe_empire == 0) probe_kind = kind::army;
    const int listed = listings.of(probe_kind);
    if (listed == 0) continue;
    probe_x = cities(ring_city, city_field::x);
    probe_y = cities(ring_city, city_field::y);
    at(listed, true);
  }
}

// One ring (a unit) or rings of arcs (a city) for each time the acting kind stands in the
// threat's list; a city whose production has started shows dashes over its dots.
void draw_threat(int listed, bool city) {
  const int64_t colour = platform::to_integer(empire_color(probe_empire));
  for (int i = 0; i < listed; ++i) {
    if (!city) {
      ring_unit();
      continue;
    }
    work_on_page1();
    platform::draw_circle(probe_x, probe_y, Real{threat_reach} + 1, colour);
    work_on_page0();
    draw_arcs(1, 8);
    if (cities(ring_city, city_field::progress) < 1) break;
    draw_arcs(4, 5);
  }
}

// The threats of the last prepare_threat_count: where they stand, their reach and how often each
// counts.
struct PreparedThreat {
  float x, y, reach;
  int listed;
};
std::vector<PreparedThreat> g_prepared;

}  // namespace

void draw_threat_rings() {
  threat_count = 0;
  for_each_possible_threat([](int listed, bool city) {
    if (!covers_aim(probe_kind)) return;
    threat_count = threat_count + static_cast<float>(listed);
    if (ai_turn > 0) return;
    draw_threat(listed, city);
  });
}

void prepare_threat_count() {
  g_prepared.clear();
  for_each_possible_threat([](int listed, bool) {
    g_prepared.push_back(
        {probe_x, probe_y, kind_speed(probe_kind) + kind_radius(probe_kind), listed});
  });
}

void count_prepared_threats() {
  threat_count = 0;
  for (const PreparedThreat& t : g_prepared) {
    probe_x = t.x;
    probe_y = t.y;
    if (covered_within(t.reach)) threat_count = threat_count + static_cast<float>(t.listed);
  }
}

}  // namespace game
