// The fixed vector symbols of the map: city cross, aim pointers, target ring, unit shapes, digits.
#pragma once

namespace game {

// Builds cross_shape, square_shape, cursor_shape, x_mark_shape, ring_shape, kind_shape and
// digit_shape once at start, before any map is drawn.
void define_symbols();

}  // namespace game
