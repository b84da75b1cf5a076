// The text font: 256 glyphs of 8 by 16 pixels in code page 437 order.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Row r of glyph c is kFont[c][r]; bit 7 is the leftmost pixel.
extern const std::array<std::array<uint8_t, 16>, 256> kFont;

}  // namespace platform
