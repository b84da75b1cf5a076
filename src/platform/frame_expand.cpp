// Turning the visible page's colour indices into the window's 32-bit pixels, and choosing which
// page rows a new frame must draw again.
#include "platform/frame_expand.h"

#include <algorithm>
#include <array>
#include <numeric>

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

int exact_row_step(int tall, float scale) {
  if (tall <= 0) return kScreenHeight;
  // The step per window row must be exact in sixteen bits, or the rounding that builds up down
  // the picture may differ where a band starts.
  if ((int64_t{kScreenHeight} << 16) % tall != 0) return kScreenHeight;
  const int step = kScreenHeight / std::gcd(kScreenHeight, tall);
  const int window_rows = tall / (kScreenHeight / step);
  // A band's top and height come to window rows through the float scale, cut to whole rows.
  for (int rows = step; rows <= kScreenHeight; rows += step)
    if (static_cast<int>(static_cast<float>(rows) * scale) != rows / step * window_rows)
      return kScreenHeight;
  return step;
}

void changed_row_bands(const Frame& now, const Frame& before, int step, int join_gap,
                       std::vector<RowBand>& bands) {
  bands.clear();
  const auto same_row = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::equal(now.pixels.begin() + at, now.pixels.begin() + at + kScreenWidth,
                      before.pixels.begin() + at);
  };
  for (int y = 0; y < kScreenHeight;) {
    if (same_row(y)) {
      ++y;
      continue;
    }
    int end = y + 1;
    while (end < kScreenHeight && !same_row(end)) ++end;
    const int top = y / step * step;
    const int bottom = std::min(kScreenHeight, (end + step - 1) / step * step);
    if (!bands.empty() && top < bands.back().bottom + join_gap)
      bands.back().bottom = std::max(bands.back().bottom, bottom);
    else
      bands.push_back({top, bottom});
    y = end;
  }
}

}  // namespace platform
