// Turning the visible page's colour indices into the window's 32-bit pixels, and choosing which
// page rows a new frame must draw again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/presentation.h"

namespace platform {

// Writes the frame as 0xAARRGGBB (opaque) rows, `pitch` pixels apart: `rows` rows from
// `first_row`, the first of them at `out`.
void expand_frame(const Frame& frame, uint32_t* out, std::size_t pitch, int first_row = 0,
                  int rows = kScreenHeight);

// Page rows [top, bottom).
struct RowBand {
  int top = 0, bottom = 0;
};

// The window scales the page to `tall` rows by `scale` (the renderer's own float), taking for
// each window row the page row its middle falls on, in steps of 1/65536 of a page row. Returns
// the fewest page rows that become a whole number of window rows with no rounding anywhere, so
// that a band of such steps drawn alone shows each window row exactly as the whole picture
// does; the whole page's height when no smaller step does.
int exact_row_step(int tall, float scale);

// The runs of rows where `now` differs from `before`, each widened to whole `step`s and those
// less than `join_gap` rows apart joined, into `bands` (emptied first).
void changed_row_bands(const Frame& now, const Frame& before, int step, int join_gap,
                       std::vector<RowBand>& bands);

}  // namespace platform
