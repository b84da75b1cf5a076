// The game routine that start_program ends in.
#pragma once

namespace game {

// Runs the new-game dialog and then the turn loop; it never returns.
[[noreturn]] void play_game();

}  // namespace game
