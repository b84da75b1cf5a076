// Combat routines that other subsystems call before the combat work has built them.
#include "combat/attack.h"
#include "combat/interception.h"
#include "combat/missiles.h"
#include "combat/return_fire.h"
#include "combat/threat_rings.h"
#include "state/unit_loaders.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

// The interceptors will roll here; until then the unit is only looked at where its record says.
void check_interception() {
  load_acting_unit();
}

// The defenders will fire back here; until then the unit is only looked at where its record says.
void return_fire() {
  load_acting_unit();
}

// The target offer will come here; until then no target is offered.
void choose_targets() {}

// The boomer's missile will be fired here; until then nothing is launched.
void fire_boomer_missile() {}

}  // namespace game
