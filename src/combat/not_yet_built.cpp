// Combat routines that other subsystems call before the combat work has built them.
#include "combat/targets.h"
#include "combat/threat_rings.h"
#include "state/game_state.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

}  // namespace game

namespace game {

// Until the target list exists no spot offers a target.
void build_target_list() {
  targets(1, 1) = -1;
  tgt = 1;
  spot_gain = 0;
}

}  // namespace game
