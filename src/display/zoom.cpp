// The zoomed view: page 3 rebuilt as a magnified window of the world around the acting unit.
#include "display/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "display/pages.h"
#include "platform/coordinates.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

constexpr int kMapColumns = 640;      // terrain columns 0..639 hold the map and its frame
constexpr int kMapRows = 352;         // terrain rows 0..351
constexpr float kCopyDistance = 639;  // the world's east and west copies lie 639 apart
constexpr int kSea = 1;
constexpr int kLand = 8;

void show_whole_world() {
  platform::copy_page(2, 3);
  platform::set_world_coordinates();
  view_left = 0;
  view_right = 639;
  applied_zoom = 1;
}

// The page pixels of map coordinates through the window in force, rounded as every drawing
// call rounds them; a coordinate that maps to no usable number gives `none`.
constexpr int kNone = -1000000;

int page_column(const platform::GraphicsState& g, float x) {
  int column = kNone;
  return platform::to_pixel(platform::map_x(g, x), column) ? column : kNone;
}

int page_row(const platform::GraphicsState& g, float y) {
  int row = kNone;
  return platform::to_pixel(platform::map_y(g, y), row) ? row : kNone;
}

// The first pass paints, for every map pixel in order and for each of the world's three copies,
// a square zoom_box map units wide from that pixel. Squares are products of a column span and a
// row span, and a later square covers an earlier one, so a page pixel shows the map pixel of the
// last column span and the last row span that cover it: the painting is worked out per axis and
// each page pixel is written once.
void paint_terrain_squares(platform::Image& page) {
  const platform::GraphicsState& g = page.g;
  std::vector<int16_t> column_source(page.width, -1);
  std::vector<int16_t> row_source(page.height, -1);
  const float box = zoom_box;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int copy = -1; copy <= 1; ++copy) {
      const float west = static_cast<float>(x + copy * kCopyDistance);
      const int west_column = page_column(g, west);
      const int east_column = page_column(g, west + box);
      if (west_column == kNone || east_column == kNone) continue;
      const int from = std::max(west_column, g.clip_left);
      const int to = std::min(east_column, g.clip_right);
      for (int c = from; c <= to; ++c) column_source[c] = static_cast<int16_t>(x);
    }
  }
  for (int y = 0; y < kMapRows; ++y) {
    const int north_row = page_row(g, static_cast<float>(y));
    const int south_row = page_row(g, static_cast<float>(y) + box);
    if (north_row == kNone || south_row == kNone) continue;
    const int from = std::max(north_row, g.clip_top);
    const int to = std::min(south_row, g.clip_bottom);
    for (int r = from; r <= to; ++r) row_source[r] = static_cast<int16_t>(y);
  }
  for (int r = g.clip_top; r <= g.clip_bottom; ++r) {
    if (row_source[r] < 0) continue;
    uint8_t* line = page.row(r);
    for (int c = g.clip_left; c <= g.clip_right; ++c) {
      if (column_source[c] < 0) continue;
      // The frame's -1 paints as colour 255: a page keeps a colour's low eight bits.
      line[c] = static_cast<uint8_t>(std::lrint(terrain(column_source[c], row_source[r])));
    }
  }
  pixel_x = kMapColumns;
  pixel_y = kMapRows;
  wrap_copy = 2;
  wrapped_x = 639 + kCopyDistance;
  pixel_color = terrain(639, 351);
}

// The second pass turns every land-free area that shows something other than sea (the seams,
// the frame rows, the cleared band beyond the poles, coast strokes) into sea: a fill from every
// map point, one column and row past the map, that reads neither land nor sea.
void clean_non_terrain(platform::Image& page) {
  const platform::GraphicsState& g = page.g;
  std::array<int, kMapColumns + 1> column;
  std::array<int, kMapRows + 1> row;
  // A point outside the viewport reads -1, and a fill from there changes nothing.
  for (int x = 0; x <= kMapColumns; ++x) {
    const int c = page_column(g, static_cast<float>(x));
    column[x] = c >= g.clip_left && c <= g.clip_right ? c : -1;
  }
  for (int y = 0; y <= kMapRows; ++y) {
    const int r = page_row(g, static_cast<float>(y));
    row[y] = r >= g.clip_top && r <= g.clip_bottom ? r : -1;
  }
  for (int x = 0; x <= kMapColumns; ++x) {
    if (column[x] < 0) continue;
    for (int y = 0; y <= kMapRows; ++y) {
      if (row[y] < 0) continue;
      const int colour = page.row(row[y])[column[x]];
      if (colour == kLand || colour == kSea) continue;
      platform::fill_area(static_cast<float>(x), static_cast<float>(y), kSea, kLand);
    }
  }
  pixel_x = kMapColumns + 1;
  pixel_y = kMapRows + 1;
}

}  // namespace

void limit_wheel_count() {
  if (wheel_count > kMaxWheelCount) {
    wheel_count = kMaxWheelCount - 1 + static_cast<float>(platform::int_modulo(wheel_count, 2));
  }
  if (zoom_level > kMaxZoomLevel) zoom_level = kMaxZoomLevel;
}

void apply_zoom() {
  limit_wheel_count();
  if (zoom_level == 1) {
    show_whole_world();
    return;
  }
  if (applied_zoom == zoom_level) return;
  zoom_box = zoom_level;
  zoom_divisor = static_cast<float>((Real(zoom_level) - 1) * 4 + 8);
  zoom_width = static_cast<float>(638 * (Real(8) / zoom_divisor));
  zoom_height = static_cast<float>(350 * (Real(8) / zoom_divisor));
  view_left = static_cast<float>(acting_x - Real(zoom_width) / 2);
  view_right = static_cast<float>(acting_x + Real(zoom_width) / 2);
  view_top = static_cast<float>(acting_y - Real(zoom_height) / 2);
  view_bottom = static_cast<float>(acting_y + Real(zoom_height) / 2);
  // Set on the caller's page before the switch: page 3 takes it over, page 0 takes it back.
  platform::set_world_coordinates(view_left, view_top, view_right, view_bottom);
  work_on_page3();
  platform::clear_view();
  platform::Image& page = platform::drawing_image();
  paint_terrain_squares(page);
  clean_non_terrain(page);
  work_on_page0();
  applied_zoom = zoom_level;
}

}  // namespace game
