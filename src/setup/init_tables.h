// The one-time initialisation: the constants and every built-in table the game starts from.
#pragma once

namespace game {

// Fills every built-in table once, after the reset and before the screen exists.
void init_tables();

}  // namespace game
