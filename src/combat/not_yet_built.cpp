// Combat routines that other subsystems call before the combat work has built them.
#include "combat/destruction.h"
#include "combat/threat_rings.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

// The pool is shared out once combat fills it; until then there is nothing to share.
void share_luck_pool() {}

}  // namespace game
