// The command bar: the fifteen buttons on the last three text rows, and its own input loop.
#pragma once

namespace game {

// The bar's three rows of buttons begin below y 432, and a pointer that goes lower enters bar
// mode. The mode lasts until the pointer rises above y 356, so a pointer that wavers at the
// bar's edge does not flicker in and out of it.
inline constexpr float kBarTop = 432;
inline constexpr float kBarLeftAbove = 356;

// Runs the bar until the pointer rises above y 356 (in_bar 0, pointer hidden, bar_choice -1)
// or a button is pressed (bar_choice the button under the pointer, -20 to 14, with bar_left and
// bar_right telling which mouse button pressed it). Returns at once in speed mode. While the
// pointer rests on a button it flashes that button and redraws the unit panel; on button 10 it
// shows the cities with their orders instead. A computer empire presses button 1 at once. Each
// pass reads the mouse itself.
void run_command_bar();
// The same, with the mouse read its caller has just made as the first pass's read: the pointer
// poll hands its read on, so that a press in it is read once and taken by the bar alone.
void run_command_bar_on_read();

}  // namespace game
