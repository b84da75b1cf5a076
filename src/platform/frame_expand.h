// Turning the visible page's colour indices into the window's 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/presentation.h"

namespace platform {

// Writes the frame as 0xAARRGGBB (opaque) rows, `pitch` pixels apart: `rows` rows from
// `first_row`, the first of them at `out`.
void expand_frame(const Frame& frame, uint32_t* out, std::size_t pitch, int first_row = 0,
                  int rows = kScreenHeight);

}  // namespace platform
