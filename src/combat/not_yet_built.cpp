// Combat routines that other subsystems call before the combat work has built them.
#include "combat/destruction.h"
#include "combat/interception.h"
#include "combat/roll.h"
#include "combat/threat_rings.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

// Until interception lands: every threatening enemy in reach rolls, unannounced, until one hits
// and removes the acting unit.
void check_interception() {
  load_acting_unit();
  if (acting_x == 0) return;
  for (int e = 1; e <= empire_count; ++e) {
    if (e == acting_empire) continue;
    for (int s = 1; s <= 10; ++s) {
      const float k = kind_threats(acting_kind, s);
      if (k < 0) continue;
      for (int n = 0; n <= max_unit_number; ++n) {
        if (acting_x == 0) return;
        const float x = units(e, k, n, unit_field::x);
        if (x == 0) continue;
        const platform::Real dx = x - acting_x;
        const platform::Real dy = units(e, k, n, unit_field::y) - acting_y;
        if (platform::compute_square_root(dx * dx + dy * dy) > kind_radius(k)) continue;
        const float r = platform::generate_random();
        hit = roll_hit(10, luck_balance(e), units(e, k, n, unit_field::kills), 5, r);
        if (hit == 0) continue;
        units(e, k, n, unit_field::kills) += 1;
        hits(e) += 1;
        acting_x = 0;
        acting_y = 0;
        victim_empire = acting_empire;
        victim_kind = acting_kind;
        victim_number = acting_number;
        remove_destroyed();
      }
    }
  }
}

}  // namespace game
