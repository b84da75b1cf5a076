// The command bar: the fifteen buttons on the last three text rows, and its own input loop.
#pragma once

namespace game {

// Runs the bar until the pointer rises above y 356 (in_bar 0, pointer hidden, bar_choice -1)
// or a button is pressed (bar_choice the button under the pointer, -20 to 14, with bar_left and
// bar_right telling which mouse button pressed it). Returns at once in speed mode. While the
// pointer rests on a button it flashes that button and redraws the unit panel; on button 10 it
// shows the cities with their orders instead. A computer empire presses button 1 at once.
void run_command_bar();

}  // namespace game
