// The acting unit while its player steers it, over a fresh map with the aim pointer.
#pragma once

namespace game {

// Redraws the map without the acting unit, adds the aim pointer (and the strike-radius circle
// when asked) and shows it; then draws the unit on page 0 alone, first plain in colour 0 and,
// after a short pause, its load's symbol in its empire's colour. Page 0 is selected afterwards.
void redraw_acting_unit();

}  // namespace game
