// The steps of one pass of the human order loop that come before the pointer is read.
#pragma once

namespace game {

// Acts on the key poll_key took: space ends the move (heading 0, the low C), "/" turns the
// threat-ring overlay the other way, "f" and "s" halve and double the game speed, Esc ends the
// game. True when the move is over.
bool take_order_key();

// The end picture over the screen, a key, and the program's end.
[[noreturn]] void end_game_on_end_screen();

// Counts the right button's presses and releases as the previous pass's poll left them; the
// release of the second press puts the unit back where its move began and ends the move
// (true).
bool take_undo_click();

}  // namespace game
