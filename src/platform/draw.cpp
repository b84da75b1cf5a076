// Drawing on the drawing page: points, lines, boxes, circles, fills, the viewport and the
// world window. Everything is clipped to the viewport; colours keep their low 8 bits.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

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

// The fill's scratch: a stamp per pixel marks what this fill has reached, so pixels
// already in the fill colour are painted again without being visited twice.
struct FillScratch {
  std::vector<uint32_t> stamps;
  uint32_t generation = 0;
  std::vector<std::pair<int, int>> seeds;
};

FillScratch& fill_scratch() {
  static FillScratch scratch;
  return scratch;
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
  note_picture_change();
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
  note_picture_change();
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
    note_picture_change();
  }
}

void fill_from_pixel(int px, int py, int fill, int border) {
  Image& image = drawing_image();
  const GraphicsState& g = image.g;
  if (!inside_clip(g, px, py)) return;
  const uint8_t b = static_cast<uint8_t>(border), f = static_cast<uint8_t>(fill);
  if (image.row(py)[px] == b) return;
  FillScratch& s = fill_scratch();
  const std::size_t size = image.pixels.size();
  if (s.stamps.size() < size) s.stamps.assign(size, 0);
  if (++s.generation == 0) {
    std::fill(s.stamps.begin(), s.stamps.end(), 0);
    s.generation = 1;
  }
  const uint32_t gen = s.generation;
  const int w = image.width;
  uint8_t* pixels = image.pixels.data();
  uint32_t* stamps = s.stamps.data();
  auto open = [&](int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * w + x;
    return pixels[at] != b && stamps[at] != gen;
  };
  s.seeds.clear();
  s.seeds.emplace_back(px, py);
  while (!s.seeds.empty()) {
    auto [x, y] = s.seeds.back();
    s.seeds.pop_back();
    if (!open(x, y)) continue;
    int left = x, right = x;
    while (left > g.clip_left && open(left - 1, y)) --left;
    while (right < g.clip_right && open(right + 1, y)) ++right;
    const std::size_t base = static_cast<std::size_t>(y) * w;
    for (int i = left; i <= right; ++i) {
      pixels[base + i] = f;
      stamps[base + i] = gen;
    }
    for (int ny : {y - 1, y + 1}) {
      if (ny < g.clip_top || ny > g.clip_bottom) continue;
      bool in_run = false;
      for (int i = left; i <= right; ++i) {
        const bool o = open(i, ny);
        if (o && !in_run) s.seeds.emplace_back(i, ny);
        in_run = o;
      }
    }
  }
  note_picture_change();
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
  note_picture_change();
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
  note_picture_change();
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
