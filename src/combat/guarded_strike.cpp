// The strike on guarded enemy units near the aim point, at the end of every target offer.
#include "combat/attack.h"
#include "combat/destruction.h"
#include "combat/distance.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

// The guarded units struck are those of the kinds an army may not attack: armies and ships on
// guard hold their ground.
bool armies_may_attack(int k) {
  for (int slot = 0; slot <= 10; ++slot) {
    if (kind_targets(kind::army, slot) == static_cast<float>(k)) return true;
  }
  return false;
}

}  // namespace

void strike_guarded_units() {
  // The search keeps its own place: each destruction redraws the map, which runs its own loops
  // through the victim triple.
  const float last_empire = empire_count;
  for (int e = 1; e <= last_empire; ++e) {
    if (static_cast<float>(e) == acting_empire) continue;
    for (int k = 1; k <= 10; ++k) {
      if (armies_may_attack(k)) continue;
      const float last_number = max_unit_number;
      for (int n = 0; n <= last_number; ++n) {
        victim_empire = static_cast<float>(e);
        victim_kind = static_cast<float>(k);
        victim_number = static_cast<float>(n);
        load_victim_unit();
        if (victim_guard == 0) continue;
        dir_x = aim_x - point_x;
        dir_y = aim_y - point_y;
        dir_length = straight_distance(dir_x, dir_y);
        if (dir_length > kind_radius(acting_kind)) continue;
        destroy_target();
      }
    }
  }
}

}  // namespace game
