// Combat routines that other subsystems call before the combat work has built them.
#include "combat/attack.h"
#include "combat/missiles.h"

namespace game {

// The target offer will come here; until then no target is offered.
void choose_targets() {}

// The boomer's missile will be fired here; until then nothing is launched.
void fire_boomer_missile() {}

}  // namespace game
