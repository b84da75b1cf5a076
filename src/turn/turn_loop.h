// The game routine: the new-game dialog, then the endless turn loop over the empires.
#pragma once

namespace game {

// Runs the new-game dialog and then the turn loop; it never returns.
[[noreturn]] void play_game();

}  // namespace game
