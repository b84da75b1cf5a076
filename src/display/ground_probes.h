// What the map shows under one point: the terrain colour of the current view's background.
#pragma once

namespace game {

// The terrain colour at map point (x, y) as the current view's background holds it: page 3
// read through the view's world window; a point beyond a zoomed window reads the world's own
// colour there, exactly as the whole-map view reads it, so a step cannot leave the window onto
// ground its kind may not stop on. -1 on the frame and beyond the map. Leaves page 3 selected.
float ground_color_at(double x, double y);

// Each reads ground_color_at its point into its result. Page 0 is selected afterwards.
void read_ground_color_at_aim();        // (aim_x, aim_y) into aim_color
void read_ground_color_at_unit();       // (acting_x, acting_y) into ground_color
void read_ground_color_at_candidate();  // (sel_x, sel_y) into candidate_color

}  // namespace game
