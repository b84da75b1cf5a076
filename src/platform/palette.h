// The 256-colour palette: the standard start palette and the game's entry changes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/numeric.h"

namespace platform {

// 256 entries of 0xRRGGBB.
using Palette = std::array<uint32_t, 256>;

// The standard VGA palette every new 256-colour image starts with.
const Palette& standard_palette();

// A 6-bit component widened to 8 bits as 4c + c div 16 (63 gives 255).
constexpr uint32_t widen_component(uint32_t c) {
  return 4 * c + c / 16;
}

// Sets `entry` (low 8 bits) of the drawing page's palette from R + 256 G + 65536 B (each 0..63).
void set_palette_entry(Real entry, Real colour_word);

}  // namespace platform
