// Back to the whole world: zoom level 1, the overlay on, the map redrawn.
#pragma once

#include <cstdint>

#include "platform/pages.h"

namespace game {

// Restores page 3 from the clean map on page 2, cancels the zoom's world window, sets the wheel
// count, zoom level and overlay to 1 (a "/" toggle is forgotten) and redraws the map; page 0 is
// selected afterwards.
void reset_view();

// What a view reset left: the last change of pages 1 (the composed map), 2 (the clean map) and
// 3 (the view's background), the graphics state that page 0 handed to the composing on page 1
// (the symbols are drawn from its cursor, scale and angle), and the state it took back.
struct ResetPages {
  uint64_t composed = 0, clean = 0, background = 0;
  platform::GraphicsState handed, taken_back;
};

// The view reset of a loop in which nothing the map shows changes unless it is drawn again (the
// guard activation resets the view on every pass). While none of pages 1 to 3 has been drawn
// on since the reset noted in `last`, and page 0 would hand the composing the same graphics
// state, page 1 still holds the very picture that composing again would make: it goes back onto
// page 0 alone, which takes back the state the composing left. Otherwise the view is reset in
// full. Either way the reset is noted in `last` again.
void reset_view_again(ResetPages& last);

}  // namespace game
