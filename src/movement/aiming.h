// Aiming a step: the aim point with the world's wrap, the path check and the committed move.
#pragma once

namespace game {

// Walks the straight path from (acting_x, acting_y) to (aim_x, aim_y): dir_length its length,
// path_clear 0 when a sample of it lies on blocking_color.
void check_path();

}  // namespace game
