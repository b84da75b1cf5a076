// Putting the whole game state back to its start.
#pragma once

namespace game {

// Every variable and table back to 0 or empty, and the run-time state of a running game back to
// its start: the read position of the built-in number list, the images and sounds held, and no
// error trap installed or error being handled.
void reset_all_variables();

}  // namespace game
