// Interception: enemy units whose kinds threaten the acting unit fire at it after its step.
#pragma once

namespace game {

// Reloads the acting unit and lets every threatening enemy unit in reach roll against it; a hit
// destroys it and leaves acting_x and acting_y 0.
void check_interception();

}  // namespace game
