// The roll of an attack on the victim, shared by the attack on an offered target and by each
// attack of a warhead blast.
#pragma once

namespace game {

// One draw decides `hit` for the acting empire's luck and acting_kills against the victim
// triple; a miss hands 66 of the attacker's luck to the victim's empire (the pool for a neutral
// city), a hit takes 34 back.
void roll_attack_on_victim();

// The shot shown at the victim itself: its unit's or city's position, in the attacker's and
// the victim's colours.
void show_shot_at_victim();

}  // namespace game
