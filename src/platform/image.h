// Pictures: loading PNG files, stretching and copying images, grabbing and pasting blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/numeric.h"

namespace platform {

// A source rectangle, both corners included.
struct SourceRect {
  Real x1, y1, x2, y2;
};

// A PNG picture as a new image in the drawing target's palette; -1 (no error) when the file
// is missing or cannot be decoded.
int32_t load_image(std::string_view file);
// Stretches the whole of `source` over (x1, y1)-(x2, y2) of the drawing target, corners included.
void blit_image(Real x1, Real y1, Real x2, Real y2, int32_t source);
// Copies `source` (or its rectangle `from`) at natural size to (x, y) of the drawing target,
// or of screen page `page`; page pixels, whatever the world window.
void blit_image(Real x, Real y, int32_t source, std::optional<Real> page = std::nullopt,
                std::optional<SourceRect> from = std::nullopt);
// Stores the drawing target's rectangle in `block`: 16-bit width in bits, 16-bit height, pixels.
void grab_rectangle(Real x1, Real y1, Real x2, Real y2, std::span<std::byte> block);
// Puts a grabbed block at (x, y) of the drawing target; action 1 replaces the pixels.
void paste_grabbed(Real x, Real y, std::span<const std::byte> block, Real action);

// Writes screen page `page` (or image handle, when negative) to a PNG file for inspection.
bool save_page_png(int32_t page, const std::string& path);

}  // namespace platform
