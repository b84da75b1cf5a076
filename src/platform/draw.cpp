// Drawing on the drawing page: points, lines, boxes, circles, fills, the viewport and the
// world window. Everything is clipped to the viewport; colours keep their low 8 bits.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "platform/coordinates.h"
#include "platform/pages.h"

namespace platform {

namespace {

// Rounds half away from zero: the minor axis of a line steps this way.
int64_t round_quotient(int64_t num, int64_t den) {
  return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

void recompute_world(GraphicsState& g) {
  if (!g.world) return;
  const float width = static_cast<float>(g.clip_right - g.clip_left);
  const float height = static_cast<float>(g.clip_bottom - g.clip_top);
  g.scale_x = width / (g.world_right - g.world_left);
  g.scale_y = height / (g.world_bottom - g.world_top);
  g.offset_x = -g.world_left * g.scale_x;
  g.offset_y = -g.world_top * g.scale_y;
}

void fill_rect(Image& image, int x0, int y0, int x1, int y1, int colour) {
  const GraphicsState& g = image.g;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, g.clip_left);
  x1 = std::min(x1, g.clip_right);
  y0 = std::max(y0, g.clip_top);
  y1 = std::min(y1, g.clip_bottom);
  if (x0 > x1 || y0 > y1) return;
  if (x0 == x1 && y0 == y1) {  // the zoomed map's one-pixel boxes
    image.row(y0)[x0] = static_cast<uint8_t>(colour);
    return;
  }
  for (int y = y0; y <= y1; ++y) std::memset(image.row(y) + x0, colour, x1 - x0 + 1);
}

// A pixel of a run still to paint, reached from the run [parent_left, parent_right] of the row
// `from` steps above it (+1), below it (-1), or from nowhere (0).
struct FillSeed {
  int x, y, parent_left, parent_right, from;
};

// The fill paints whole runs: a run is a row's stretch of pixels not in the border colour,
// between two border pixels or the viewport's edges, so a run is either painted whole or not at
// all, and one bit per pixel tells which. The bits of a fill are cleared again as it ends, over
// the rows and words it touched, so a small fill costs no more than its own pixels.
struct FillScratch {
  std::vector<uint64_t> painted;
  std::size_t words_per_row = 0;
  std::vector<FillSeed> seeds;

  void prepare(int width, int height) {
    words_per_row = (static_cast<std::size_t>(width) + 63) / 64;
    const std::size_t words = words_per_row * static_cast<std::size_t>(height);
    if (painted.size() < words) painted.assign(words, 0);
  }
  uint64_t* row(int y) { return painted.data() + static_cast<std::size_t>(y) * words_per_row; }
  bool test(int x, int y) { return (row(y)[x >> 6] >> (x & 63)) & 1; }
  void mark(int left, int right, int y) {
    uint64_t* bits = row(y);
    const int first = left >> 6, last = right >> 6;
    const uint64_t head = ~uint64_t{0} << (left & 63);
    const uint64_t tail = ~uint64_t{0} >> (63 - (right & 63));
    if (first == last) {
      bits[first] |= head & tail;
      return;
    }
    bits[first] |= head;
    for (int w = first + 1; w < last; ++w) bits[w] = ~uint64_t{0};
    bits[last] |= tail;
  }
  void clear(int left, int top, int right, int bottom) {
    const int first = left >> 6, count = (right >> 6) - first + 1;
    for (int y = top; y <= bottom; ++y)
      std::memset(row(y) + first, 0, static_cast<std::size_t>(count) * sizeof(uint64_t));
  }
};

FillScratch& fill_scratch() {
  static FillScratch scratch;
  return scratch;
}

// The first pixel of row[from..to] not in `colour`, else to + 1. Sixteen pixels at a time where
// the machine has the instructions for it.
int find_other_colour(const uint8_t* row, int from, int to, uint8_t colour) {
  int x = from;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(colour));
  for (; x + 15 <= to; x += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const int others = ~_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)) & 0xFFFF;
    if (others != 0) return x + __builtin_ctz(static_cast<unsigned>(others));
  }
#endif
  for (; x <= to; ++x)
    if (row[x] != colour) return x;
  return to + 1;
}

// The first pixel of row[from..to] in `colour`, else to + 1.
int find_colour(const uint8_t* row, int from, int to, uint8_t colour) {
  if (from > to) return to + 1;
  const void* hit = std::memchr(row + from, colour, static_cast<std::size_t>(to - from + 1));
  return hit == nullptr ? to + 1 : static_cast<int>(static_cast<const uint8_t*>(hit) - row);
}

// The last pixel of row[from..to] in `colour`, else from - 1.
int find_colour_leftwards(const uint8_t* row, int from, int to, uint8_t colour) {
  const void* hit = memrchr(row + from, colour, static_cast<std::size_t>(to - from + 1));
  return hit == nullptr ? from - 1 : static_cast<int>(static_cast<const uint8_t*>(hit) - row);
}

}  // namespace

void draw_pixel_line(int x0, int y0, int x1, int y1, int colour, uint16_t style) {
  Image& image = drawing_image();
  const GraphicsState& g = image.g;
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  const bool along_y = std::llabs(dy) >= std::llabs(dx);
  const uint8_t c = static_cast<uint8_t>(colour);
  for (int64_t i = 0; i <= steps; ++i) {
    if (style != 0xFFFF && ((style >> (15 - (i & 15))) & 1) == 0) continue;
    int64_t x, y;
    if (steps == 0) {
      x = x0, y = y0;
    } else if (along_y) {
      y = y0 + (dy > 0 ? i : -i);
      x = x0 + round_quotient(i * dx, steps);
    } else {
      x = x0 + (dx > 0 ? i : -i);
      y = y0 + round_quotient(i * dy, steps);
    }
    if (x >= g.clip_left && x <= g.clip_right && y >= g.clip_top && y <= g.clip_bottom)
      image.row(static_cast<int>(y))[x] = c;
  }
}

void plot_pixel(double x, double y, std::optional<double> colour) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  const int c = colour ? colour_index(*colour) : image.foreground;
  image.g.cursor_x = x;
  image.g.cursor_y = y;
  image.pen = c;
  int px, py;
  if (!to_pixel(map_x(image.g, x), px) || !to_pixel(map_y(image.g, y), py)) return;
  if (!inside_clip(image.g, px, py)) return;
  image.row(py)[px] = static_cast<uint8_t>(c);
  note_picture_change(image);
}

int read_pixel(double x, double y) {
  // A read goes on while an error is pending: the statement still gets the colour.
  begin_page_operation();
  const Image& image = selected_drawing_page();
  int px, py;
  if (!to_pixel(map_x(image.g, x), px) || !to_pixel(map_y(image.g, y), py)) return -1;
  if (!inside_clip(image.g, px, py)) return -1;
  return image.pixels[static_cast<std::size_t>(py) * image.width + px];
}

void draw_line(double x1, double y1, double x2, double y2, std::optional<double> colour,
               LineKind kind, std::optional<double> style) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  const int c = colour ? colour_index(*colour) : image.foreground;
  const uint16_t pattern = style ? static_cast<uint16_t>(to_integer(*style) & 0xFFFF) : 0xFFFF;
  image.g.cursor_x = x2;
  image.g.cursor_y = y2;
  image.pen = c;
  int ax, ay, bx, by;
  if (!to_pixel(map_x(image.g, x1), ax) || !to_pixel(map_y(image.g, y1), ay) ||
      !to_pixel(map_x(image.g, x2), bx) || !to_pixel(map_y(image.g, y2), by))
    return;
  switch (kind) {
    case LineKind::Line:
      draw_pixel_line(ax, ay, bx, by, c, pattern);
      break;
    case LineKind::Box:
      draw_pixel_line(ax, ay, bx, ay, c, pattern);
      draw_pixel_line(bx, ay, bx, by, c, pattern);
      draw_pixel_line(bx, by, ax, by, c, pattern);
      draw_pixel_line(ax, by, ax, ay, c, pattern);
      break;
    case LineKind::FilledBox:
      fill_rect(image, ax, ay, bx, by, c);
      break;
  }
  note_picture_change(image);
}

void draw_circle(double x, double y, double radius, std::optional<double> colour,
                 std::optional<double> start, std::optional<double> end,
                 std::optional<double> aspect) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  GraphicsState& g = image.g;
  const int c = colour ? colour_index(*colour) : image.foreground;
  g.cursor_x = x;
  g.cursor_y = y;
  // The centre is rounded first and the outline around it, so a ring under half a pixel
  // is its centre pixel alone and small rings stay symmetric.
  int cx, cy;
  if (!to_pixel(map_x(g, x), cx) || !to_pixel(map_y(g, y), cy)) return;
  double rx = std::fabs(radius) * (g.world ? std::fabs(g.scale_x) : 1.0f);
  double ry = rx;
  if (aspect) {
    const double a = std::fabs(*aspect);
    if (a <= 1)
      ry = rx * a;
    else
      rx = rx / a;
  }
  if (!(rx <= 1e6) || !(ry <= 1e6)) return;
  constexpr double kTurn = 2 * std::numbers::pi;
  double from = 0, to = kTurn;
  if (start || end) {
    from = start ? std::fabs(*start) : 0;
    to = end ? std::fabs(*end) : kTurn;
    if (!std::isfinite(from) || !std::isfinite(to)) return;
    if (to < from) to += kTurn;
  }
  bool reached = false;
  auto put = [&](int64_t px, int64_t py) {
    if (px < g.clip_left || px > g.clip_right || py < g.clip_top || py > g.clip_bottom) return;
    image.row(static_cast<int>(py))[px] = static_cast<uint8_t>(c);
    reached = true;
  };
  if (!start && !end && rx == ry) {
    // A whole round circle: in each octant one pixel for every step along the axis that
    // changes faster, so the ring is one pixel wide and still closed against a fill.
    const double r2 = rx * rx;
    for (int64_t d = 0;; ++d) {
      const double rest = r2 - static_cast<double>(d) * static_cast<double>(d);
      if (rest < 0) break;
      const auto e = static_cast<int64_t>(round_half_even(std::sqrt(rest)));
      if (e < d) break;
      put(cx + d, cy - e), put(cx - d, cy - e), put(cx + d, cy + e), put(cx - d, cy + e);
      put(cx + e, cy - d), put(cx - e, cy - d), put(cx + e, cy + d), put(cx - e, cy + d);
    }
  } else {
    // Enough outline points that neighbours lie less than a pixel apart, so the rounded
    // outline has no gap a 4-connected fill could leak through.
    const double longest = std::max(rx, ry);
    const int64_t points =
        std::max<int64_t>(32, static_cast<int64_t>(std::ceil((to - from) * longest / 0.7)));
    for (int64_t i = 0; i <= points; ++i) {
      const double t = from + (to - from) * static_cast<double>(i) / static_cast<double>(points);
      put(cx + static_cast<int64_t>(round_half_even(rx * std::cos(t))),
          cy - static_cast<int64_t>(round_half_even(ry * std::sin(t))));
    }
  }
  if (reached) {
    image.pen = c;
    note_picture_change(image);
  }
}

void fill_from_pixel(int px, int py, int fill, int border) {
  Image& image = drawing_image();
  const GraphicsState& g = image.g;
  if (!inside_clip(g, px, py)) return;
  const uint8_t b = static_cast<uint8_t>(border), f = static_cast<uint8_t>(fill);
  if (image.row(py)[px] == b) return;
  FillScratch& s = fill_scratch();
  s.prepare(image.width, image.height);
  int touched_left = px, touched_right = px, touched_top = py, touched_bottom = py;
  // Seeds every run of row `ny` that meets [from, to] and is not painted yet.
  auto seed_runs = [&](int ny, int from, int to, int left, int right, int direction) {
    if (ny < g.clip_top || ny > g.clip_bottom) return;
    const uint8_t* next = image.row(ny);
    for (int i = from; i <= to;) {
      const int start = find_other_colour(next, i, to, b);
      if (start > to) break;
      if (!s.test(start, ny)) s.seeds.push_back({start, ny, left, right, direction});
      i = find_colour(next, start, to, b) + 1;
    }
  };
  s.seeds.clear();
  s.seeds.push_back({px, py, 1, 0, 0});
  while (!s.seeds.empty()) {
    const FillSeed seed = s.seeds.back();
    s.seeds.pop_back();
    const int y = seed.y;
    if (s.test(seed.x, y)) continue;
    uint8_t* row = image.row(y);
    const int left = find_colour_leftwards(row, g.clip_left, seed.x, b) + 1;
    const int right = find_colour(row, seed.x, g.clip_right, b) - 1;
    std::memset(row + left, f, static_cast<std::size_t>(right - left + 1));
    s.mark(left, right, y);
    touched_left = std::min(touched_left, left);
    touched_right = std::max(touched_right, right);
    touched_top = std::min(touched_top, y);
    touched_bottom = std::max(touched_bottom, y);
    // On along the way the fill came, and back only beside the run it came from: that run is
    // painted already.
    if (seed.from == 0) {
      seed_runs(y - 1, left, right, left, right, -1);
      seed_runs(y + 1, left, right, left, right, 1);
      continue;
    }
    seed_runs(y + seed.from, left, right, left, right, seed.from);
    const int back = y - seed.from;
    seed_runs(back, left, std::min(right, seed.parent_left - 1), left, right, -seed.from);
    seed_runs(back, std::max(left, seed.parent_right + 1), right, left, right, -seed.from);
  }
  s.clear(touched_left, touched_top, touched_right, touched_bottom);
  note_picture_change(image);
}

void fill_area(double x, double y, std::optional<double> fill, std::optional<double> border) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  const int f = fill ? colour_index(*fill) : image.foreground;
  const int b = border ? colour_index(*border) : f;
  image.pen = f;
  image.g.cursor_x = x;
  image.g.cursor_y = y;
  int px, py;
  if (!to_pixel(map_x(image.g, x), px) || !to_pixel(map_y(image.g, y), py)) return;
  fill_from_pixel(px, py, f, b);
}

void clear_view() {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  GraphicsState& g = image.g;
  const uint8_t bg = static_cast<uint8_t>(image.background);
  if (g.viewport_set || g.world) {
    for (int y = g.clip_top; y <= g.clip_bottom; ++y)
      std::memset(image.row(y) + g.clip_left, bg, g.clip_right - g.clip_left + 1);
  } else {
    std::fill(image.pixels.begin(), image.pixels.end(), bg);
  }
  image.text_row = image.window_top;
  image.text_column = 1;
  image.break_pending = false;
  g.macro_scale = 1;
  g.macro_angle = 0;
  if (!g.world) {
    g.cursor_x = (g.clip_right - g.clip_left + 1) / 2;
    g.cursor_y = (g.clip_bottom - g.clip_top + 1) / 2;
  }
  note_picture_change(image);
}

void set_viewport(Real x1, Real y1, Real x2, Real y2, bool page_coordinates,
                  std::optional<Real> fill, std::optional<Real> border) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  GraphicsState& g = image.g;
  int64_t a = to_integer(x1), b = to_integer(y1), c = to_integer(x2), d = to_integer(y2);
  if (a > c) std::swap(a, c);
  if (b > d) std::swap(b, d);
  if (a < 0 || b < 0 || c >= image.width || d >= image.height) {
    raise_error(5);
    return;
  }
  g.clip_left = static_cast<int>(a);
  g.clip_top = static_cast<int>(b);
  g.clip_right = static_cast<int>(c);
  g.clip_bottom = static_cast<int>(d);
  g.viewport_set = true;
  g.viewport_origin = !page_coordinates;
  g.macro_scale = 1;
  g.macro_angle = 0;
  recompute_world(g);
  if (fill)
    fill_rect(image, g.clip_left, g.clip_top, g.clip_right, g.clip_bottom, colour_index(*fill));
  if (border) {
    // The ring just outside the viewport, which the viewport itself does not clip.
    const uint8_t colour = static_cast<uint8_t>(colour_index(*border));
    const int left = g.clip_left - 1, right = g.clip_right + 1;
    const int top = g.clip_top - 1, bottom = g.clip_bottom + 1;
    auto put = [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.row(y)[x] = colour;
    };
    for (int x = left; x <= right; ++x) put(x, top), put(x, bottom);
    for (int y = top; y <= bottom; ++y) put(left, y), put(right, y);
  }
  note_picture_change(image);
}

void set_viewport() {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  GraphicsState& g = image.g;
  g.clip_left = g.clip_top = 0;
  g.clip_right = image.width - 1;
  g.clip_bottom = image.height - 1;
  g.viewport_set = false;
  g.viewport_origin = false;
  g.macro_scale = 1;
  g.macro_angle = 0;
  recompute_world(g);
}

void set_world_coordinates(Real x1, Real y1, Real x2, Real y2) {
  if (!begin_page_operation()) return;
  GraphicsState& g = drawing_image().g;
  float left = static_cast<float>(x1), top = static_cast<float>(y1);
  float right = static_cast<float>(x2), bottom = static_cast<float>(y2);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (!(left < right) || !(top < bottom)) {
    raise_error(5);
    return;
  }
  g.world = true;
  g.world_left = left;
  g.world_top = top;
  g.world_right = right;
  g.world_bottom = bottom;
  recompute_world(g);
}

void set_world_coordinates() {
  if (!begin_page_operation()) return;
  drawing_image().g.world = false;
}

void set_color(std::optional<Real> foreground, std::optional<Real> background) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  const int64_t f = foreground ? to_integer(*foreground) : image.foreground;
  const int64_t b = background ? to_integer(*background) : image.background;
  if (f < 0 || f > 255 || b < 0 || b > 255) {
    raise_error(5);
    return;
  }
  image.foreground = static_cast<int>(f);
  image.background = static_cast<int>(b);
}

}  // namespace platform
