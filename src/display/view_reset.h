// Back to the whole world: zoom level 1, the overlay on, the map redrawn.
#pragma once

namespace game {

// Restores page 3 from the clean map on page 2, cancels the zoom's world window, sets the wheel
// count, zoom level and overlay to 1 (a "/" toggle is forgotten) and redraws the map; page 0 is
// selected afterwards.
void reset_view();

}  // namespace game
