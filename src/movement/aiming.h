// Steering the aim point: the pointer's step from the acting unit, the world's wrap and the path.
#pragma once

namespace game {

// Polls the pointer and places the aim point one step from (acting_x, acting_y), with the
// world's wrap, the path check (path_clear) and the aim pointer drawn on page 0.
void poll_pointer_and_aim();

}  // namespace game
