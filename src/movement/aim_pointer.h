// The aim pointer that closes every aim: the cross-hair or the X mark at the aim point.
#pragma once

namespace game {

// Reads the ground under the aim point afresh (aim_color) and judges it against blocking_color
// (aim_allowed); chooses pointer_shape, the X mark where the move check would refuse a click
// (the aim point on blocking_color, or for a unit not aboard its path across it, unless a
// carrier found there would take that unit on board), and show_reach; and draws the pointer at
// the aim point on page 0 (doubled while the steering is at its limit); a bomber carrying an
// army also gets a landing mark over land.
void draw_aim_pointer();

}  // namespace game
