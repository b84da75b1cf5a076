// Drawing coordinates to page pixels and back: the viewport's origin and the world window.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/pages.h"

namespace platform {

// A coordinate the caller draws in, mapped to page pixels but not yet rounded. The world
// window's products are held in single precision, as the map view's arithmetic expects.
inline double map_x(const GraphicsState& g, Real x) {
  const int origin = g.viewport_origin ? g.clip_left : 0;
  if (!g.world) return static_cast<double>(x) + origin;
  return static_cast<double>(static_cast<float>(x) * g.scale_x + g.offset_x) + origin;
}
inline double map_y(const GraphicsState& g, Real y) {
  const int origin = g.viewport_origin ? g.clip_top : 0;
  if (!g.world) return static_cast<double>(y) + origin;
  return static_cast<double>(static_cast<float>(y) * g.scale_y + g.offset_y) + origin;
}

// Page pixels back to the caller's coordinates.
inline Real unmap_x(const GraphicsState& g, Real px) {
  const Real origin = g.viewport_origin ? g.clip_left : 0;
  if (!g.world) return px - origin;
  return (px - origin - g.offset_x) / g.scale_x;
}
inline Real unmap_y(const GraphicsState& g, Real py) {
  const Real origin = g.viewport_origin ? g.clip_top : 0;
  if (!g.world) return py - origin;
  return (py - origin - g.offset_y) / g.scale_y;
}

// Nearest whole number, ties to even, for |v| below 2^51: adding and taking away 1.5 * 2^52
// leaves one unit of precision, so the hardware's rounding does the work without the
// library's save and restore of the rounding mode.
inline double round_half_even(double v) {
  constexpr double kShift = 0x1.8p52;
  return (v + kShift) - kShift;
}

// Rounds a page coordinate to a pixel, ties to even; false when it is no usable number.
inline bool to_pixel(double v, int& out) {
  if (!(v > -1e9 && v < 1e9)) return false;
  out = static_cast<int>(round_half_even(v));
  return true;
}

inline bool inside_clip(const GraphicsState& g, int x, int y) {
  return x >= g.clip_left && x <= g.clip_right && y >= g.clip_top && y <= g.clip_bottom;
}

// A colour from the game: rounded, only its low 8 bits kept.
inline int colour_index(Real c) {
  if (c > -1e9L && c < 1e9L)
    return static_cast<int>(static_cast<int64_t>(round_half_even(static_cast<double>(c))) & 0xFF);
  return static_cast<int>(to_integer(c) & 0xFF);
}

}  // namespace platform
