// Combat routines that other subsystems call before the combat work has built them.
#include "combat/threat_rings.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

}  // namespace game
