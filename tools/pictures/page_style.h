// What the game's pictures are printed with: its character cells and its colours.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "png_file.h"

namespace tools {

struct PageStyle {
  // The 16 rows of a character, top first; the top bit of a row is its leftmost pixel.
  std::function<std::array<uint8_t, 16>(uint8_t character)> glyph;
  std::array<Rgb, 256> palette;
};

}  // namespace tools
