// The city layer: every city with the kind it has on order and the order's progress.
#pragma once

namespace game {

// Composes page 3's background with every city's dot and cross, an owned city's order symbol
// and a running order's percentage on page 1, then shows it on page 0, which it leaves
// selected. Draws no units.
void redraw_city_layer();

}  // namespace game
