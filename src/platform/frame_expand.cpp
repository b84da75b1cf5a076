// Turning the visible page's colour indices into the window's 32-bit pixels.
#include "platform/frame_expand.h"

#include <array>

namespace platform {

namespace {

// One row through the lookup. The rows never overlap the indices, and saying so lets the
// compiler keep the indices in registers and store the colours four at a time.
void expand_row(const uint8_t* __restrict indices, const uint32_t* __restrict colours,
                uint32_t* __restrict row) {
  for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[indices[x]];
}

}  // namespace

void expand_frame(const Frame& frame, uint32_t* out, std::size_t pitch, int first_row, int rows) {
  std::array<uint32_t, 256> lookup;
  for (int i = 0; i < 256; ++i) lookup[i] = 0xFF000000u | frame.palette[i];
  const uint8_t* src = frame.pixels.data() + static_cast<std::size_t>(first_row) * kScreenWidth;
  for (int y = 0; y < rows; ++y, src += kScreenWidth, out += pitch)
    expand_row(src, lookup.data(), out);
}

}  // namespace platform
