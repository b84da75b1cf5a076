// Return fire: the defenders around a unit that has moved and fought shoot back at it.
#pragma once

namespace game {

// Every unit of another empire of a kind the acting kind may attack (missiles excepted) whose
// own radius reaches the acting unit is ringed, announced and rolls against it, in empire,
// target-slot and number order, until one hits. A hit destroys the acting unit and leaves
// acting_x and acting_y 0.
void return_fire();

}  // namespace game
