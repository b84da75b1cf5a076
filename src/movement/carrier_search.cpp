// The carrier search: a ship, bomber or carrier of the acting empire that could take the acting
// unit at the aim point.
#include "display/ground_probes.h"
#include "display/pages.h"
#include "movement/aiming.h"
#include "movement/carrying.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

constexpr float kSea = 1;
constexpr float kLand = 8;
// Tag of this scan in the probe loader's report.
constexpr float kSearchCaller = 8;

// A ship holds two armies, a bomber one; a carrier's load counts a fighter 1 and a
// fighter-bomber 3, so 2, 4 and 6 are the loads of a carrier with two aircraft aboard.
bool is_full(float carrier_kind, float load) {
  if (is_kind(carrier_kind, kind::ship)) return load == 2;
  if (is_kind(carrier_kind, kind::carrier)) return load == 2 || load == 4 || load == 6;
  if (is_kind(carrier_kind, kind::bomber)) return load == 5;
  return false;
}

// The reach of each kind of carrier, and the circle that marks one accepted.
struct Reach {
  float radius;
  double color;
};
Reach reach_of(float carrier_kind) {
  if (is_kind(carrier_kind, kind::bomber)) return {5, 5};
  if (is_kind(carrier_kind, kind::carrier)) return {12, 7};
  return {12, 2};
}

// An army aiming at sea looks for a ship, aiming at land for a bomber; a fighter or
// fighter-bomber aiming at sea for a carrier. Anything else looks for kind 0, which has no units.
float wanted_kind() {
  const bool army = is_kind(acting_kind, kind::army);
  const bool plane =
      is_kind(acting_kind, kind::fighter) || is_kind(acting_kind, kind::fighter_bomber);
  if (army && aim_color == kSea) return kind::ship;
  if (army && aim_color == kLand) return kind::bomber;
  if (plane && aim_color == kSea) return kind::carrier;
  return kind::city;
}

}  // namespace

void find_carrier_in_reach() {
  carrier_found = 0;
  found_carrier_kind = 0;
  found_carrier_number = 0;
  if (is_kind(acting_kind, kind::ship) || acting_kind > kind::fighter_bomber) return;
  read_ground_color_at_aim();
  probe_kind = wanted_kind();
  const Reach reach = reach_of(probe_kind);
  const bool bomber = is_kind(probe_kind, kind::bomber);

  probe_empire = acting_empire;
  const float last = max_unit_number;
  for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
    probe_caller = kSearchCaller;
    load_probe_unit();
    if (probe_x == 0) continue;
    if (is_full(probe_kind, probe_load)) continue;
    // Measured on the map as it is drawn: a carrier across the east-west seam is out of reach.
    const platform::Real dx = aim_x - probe_x, dy = aim_y - probe_y;
    probe_dist = static_cast<float>(platform::compute_square_root(dx * dx + dy * dy));
    if (probe_dist > reach.radius) continue;
    // An army walks to its bomber: the way there must not cross the sea.
    if (bomber) {
      check_path();
      if (path_clear == 0) continue;
    }
    platform::draw_circle(aim_x, aim_y, reach.radius, reach.color);
    found_carrier_kind = probe_kind;
    found_carrier_number = probe_number;
    carrier_found = 1;
    wait_delay_units(0.05);
  }
  work_on_page0();
}

}  // namespace game
