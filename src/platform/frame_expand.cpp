// Turning the visible page's colour indices into the window's 32-bit pixels.
#include "platform/frame_expand.h"

#include <array>

namespace platform {

void expand_frame(const Frame& frame, uint32_t* out, std::size_t pitch, int first_row, int rows) {
  std::array<uint32_t, 256> lookup;
  for (int i = 0; i < 256; ++i) lookup[i] = 0xFF000000u | frame.palette[i];
  const uint8_t* src = frame.pixels.data() + static_cast<std::size_t>(first_row) * kScreenWidth;
  for (int y = 0; y < rows; ++y, src += kScreenWidth, out += pitch)
    for (int x = 0; x < kScreenWidth; ++x) out[x] = lookup[src[x]];
}

}  // namespace platform
