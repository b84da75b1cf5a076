// Aiming a step: the aim point with the world's wrap, the path to it, and storing the step.
#pragma once

namespace game {

// The human order loop's steering: polls the pointer (poll_pointer) and sets the aim point from
// the step it gives (set_aim_point).
void poll_pointer_and_aim();

// aim_x, aim_y := the acting unit's position plus (velocity_x, velocity_y), carried over the
// poles (y mirrored, x moved half a world; pole_crossed and aim_wrapped 1) and over the east and
// west edges (aim_wrapped 1); then checks the path to it and draws the aim pointer on page 0,
// leaving aim_allowed, pointer_shape and show_reach for the redraw. Page 0 is selected afterwards.
void set_aim_point();

// path_clear := 0 when a sample of the straight line from (acting_x, acting_y) to the aim point,
// one at every whole pixel of distance, reads blocking_color on the view's background (page 3),
// else 1. A sea unit's wrapped aim counts as clear without a look. Refreshes aim_color and leaves
// the line in dir_x, dir_y and dir_length. Page 0 is selected afterwards.
void check_path();

// Stores the aim point as the acting unit's position (x wrapped once by a world width, never 0)
// and its heading (mirrored after a pole crossing) in its record; moved_flag 1 when the position
// changes. The heading it replaces stays in heading_before_step; acting_x and acting_y keep the
// position from before the step.
void commit_move();

}  // namespace game
