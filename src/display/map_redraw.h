// The map picture: every city and unit over the background of the current view.
#pragma once

namespace game {

// Composes page 3's background with every city and every unit on the map (tracks, symbols and
// launched missiles' rings) on the work page 1, then shows it on page 0, which it leaves
// selected. Leaves out the unit named by selected_empire, selected_kind, selected_number.
void redraw_map_display();

}  // namespace game
