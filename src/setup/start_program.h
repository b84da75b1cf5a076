// The game's first routine: everything from the reset to the endless turn loop.
#pragma once

namespace game {

void start_program();

}  // namespace game
