// What the map shows under one point: the terrain colour of the current view's background.
#pragma once

namespace game {

// Each reads page 3 at its point, through the current view's world window, into its result:
// the palette index there, or -1 outside the map viewport. Page 0 is selected afterwards.
void read_ground_color_at_aim();        // (aim_x, aim_y) into aim_color
void read_ground_color_at_unit();       // (acting_x, acting_y) into ground_color
void read_ground_color_at_candidate();  // (sel_x, sel_y) into candidate_color

}  // namespace game
