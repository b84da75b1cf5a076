// Return fire: the enemy units in reach of the acting unit fire back after its attacks.
#pragma once

namespace game {

// Reloads the acting unit; every enemy unit of a kind it may attack whose own radius reaches it
// fires back, and a hit destroys it (acting_x and acting_y 0).
void return_fire();

}  // namespace game
