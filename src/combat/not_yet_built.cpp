// Combat routines that other subsystems call before the combat work has built them.
#include "combat/targets.h"
#include "combat/threat_rings.h"
#include "state/combat_state.h"
#include "state/units.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

// The target list will find what the unit could attack from its aim; until then it finds nothing.
void build_target_list() {
  tgt = 1;
  spot_gain = 0;
}

}  // namespace game
