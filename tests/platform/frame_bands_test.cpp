// The rows a new frame draws again: bands of whole scaling steps that look in the window exactly
// as the same rows of the whole picture.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/frame_expand.h"

namespace {

using platform::exact_row_step;
using platform::Frame;
using platform::kScreenHeight;
using platform::RowBand;

// The page row each of `window_rows` window rows shows when `page_rows` page rows from `top` are
// scaled onto them by nearest sampling, walking the page in steps of 1/65536 from the middle of
// the first window row, as the window's drawing on the processor does.
std::vector<int> sampled_rows(int top, int page_rows, int window_rows) {
  const uint32_t step = (static_cast<uint32_t>(page_rows) << 16) / window_rows;
  std::vector<int> rows;
  for (uint32_t at = step / 2, i = 0; i < static_cast<uint32_t>(window_rows); ++i, at += step)
    rows.push_back(top + static_cast<int>(at >> 16));
  return rows;
}

TEST(FrameBands, ABandOfWholeStepsShowsEveryWindowRowAsTheWholePictureDoes) {
  // Window heights of the picture: 768 on the virtual display, plain and doubled pages, and
  // heights whose sampling steps are not exact, which draw the whole picture every time.
  for (const int tall : {480, 600, 720, 768, 900, 960, 1024, 1080, 1200, 1440}) {
    SCOPED_TRACE(tall);
    const float scale = static_cast<float>(tall) / kScreenHeight;
    const int step = exact_row_step(tall, scale);
    ASSERT_GE(step, 1);
    ASSERT_EQ(kScreenHeight % step, 0);
    if (step == kScreenHeight) continue;
    const std::vector<int> whole = sampled_rows(0, kScreenHeight, tall);
    for (int top = 0; top < kScreenHeight; top += step) {
      for (int rows = step; top + rows <= kScreenHeight && rows <= 3 * step; rows += step) {
        // The band's place in the window, as the renderer cuts its float rectangle to pixels.
        const int window_top = static_cast<int>(static_cast<float>(top) * scale);
        const int window_rows = static_cast<int>(static_cast<float>(rows) * scale);
        const std::vector<int> band = sampled_rows(top, rows, window_rows);
        ASSERT_LE(window_top + window_rows, tall);
        for (int i = 0; i < window_rows; ++i) {
          ASSERT_EQ(band[i], whole[window_top + i]) << "band " << top << "+" << rows;
        }
        // Bands side by side leave no window row out.
        if (top + rows == kScreenHeight) {
          EXPECT_EQ(window_top + window_rows, tall);
        }
      }
    }
  }
  // The cases the presentation relies on: a page pixel per window pixel, the virtual display's
  // 1.6, and a doubled page.
  EXPECT_EQ(exact_row_step(480, 1.0f), 1);
  EXPECT_EQ(exact_row_step(768, 1.6f), 5);
  EXPECT_EQ(exact_row_step(960, 2.0f), 1);
  EXPECT_EQ(exact_row_step(1080, 2.25f), kScreenHeight);
}

TEST(FrameBands, ChangedRowsComeAsBandsOfWholeStepsJoinedWhenClose) {
  struct Case {
    const char* what;
    std::vector<int> changed;
    int step, join_gap;
    std::vector<std::pair<int, int>> bands;
  };
  const Case cases[] = {
      {"nothing changed", {}, 5, 16, {}},
      {"one row, on a step", {100}, 5, 16, {{100, 105}}},
      {"one row inside a step", {103}, 5, 16, {{100, 105}}},
      {"the last row", {479}, 5, 16, {{475, 480}}},
      {"the first and the last row", {0, 479}, 1, 16, {{0, 1}, {479, 480}}},
      {"a run", {10, 11, 12}, 1, 16, {{10, 13}}},
      {"two rows within the gap", {10, 25}, 1, 16, {{10, 26}}},
      {"two rows just past the gap", {10, 27}, 1, 16, {{10, 11}, {27, 28}}},
      {"a run across the edge of a step", {4, 5}, 5, 0, {{0, 10}}},
      {"no exact step", {200}, kScreenHeight, 16, {{0, kScreenHeight}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame before, now;
    for (const int row : c.changed) now.pixels[static_cast<std::size_t>(row) * 640 + 639] = 7;
    std::vector<RowBand> bands{{1, 2}};  // emptied first
    platform::changed_row_bands(now, before, c.step, c.join_gap, bands);
    std::vector<std::pair<int, int>> got;
    for (const RowBand& band : bands) got.emplace_back(band.top, band.bottom);
    EXPECT_EQ(got, c.bands);
  }
}

}  // namespace
