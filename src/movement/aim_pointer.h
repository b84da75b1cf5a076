// The aim pointer that closes every aim: the cross-hair or the X mark at the aim point.
#pragma once

namespace game {

// Judges the aim point against blocking_color (aim_allowed), chooses pointer_shape and
// show_reach, and draws the pointer at the aim point on page 0 (doubled while the steering is
// at its limit); a bomber carrying an army also gets a landing mark over land.
void draw_aim_pointer();

}  // namespace game
