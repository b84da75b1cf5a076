// Pictures: loading PNG files, stretching and copying images, grabbing and pasting blocks.
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/coordinates.h"
#include "platform/files.h"
#include "platform/pages.h"
#include "platform/png.h"

namespace platform {

namespace {

// The palette entry nearest to a colour: least sum of component differences, the lowest
// index on a tie; `skip` is an entry taken out of the choice, or -1.
int nearest_entry(const Palette& palette, uint32_t rgb, int skip = -1) {
  const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  int best = 0, best_distance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    if (i == skip) continue;
    const uint32_t p = palette[i];
    const int d = std::abs(r - static_cast<int>(p >> 16 & 0xFF)) +
                  std::abs(g - static_cast<int>(p >> 8 & 0xFF)) +
                  std::abs(b - static_cast<int>(p & 0xFF));
    if (d < best_distance) {
      best_distance = d;
      best = i;
    }
  }
  return best;
}

// The source index nearest to -0.499999 + i (w - 0.000002) / span, ties to even.
int stretch_source(int64_t i, int64_t span, int size) {
  // The small offsets keep both ends inside the source: i = 0 gives -0.499999, which rounds to 0,
  // and i = span gives size - 0.500001, which rounds to size - 1. Four source pixels over eight
  // (span 7) are taken as 0, 0, 1, 1, 2, 2, 3, 3.
  const double at = -0.499999 + static_cast<double>(i) * (size - 0.000002) / span;
  return static_cast<int>(std::nearbyint(at));
}

void put(Image& target, int x, int y, uint8_t colour, const Image& source) {
  if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
  if (colour == source.transparent) return;
  target.row(y)[x] = colour;
}

bool whole(Real v, int& out) {
  const int64_t n = to_integer(v);
  // The limit of 2^24 either way leaves room in an int for the sums and differences the block copy
  // makes of these values.
  if (n < -(1 << 24) || n > (1 << 24)) return false;
  out = static_cast<int>(n);
  return true;
}

// The picture a handle names for a copy; -1, what a failed load gives, names none, though
// the start-up screen answers to it.
const Image* copy_source(int32_t handle) {
  return handle == -1 ? nullptr : find_image(handle);
}

}  // namespace

// Each check that can fail comes before create_image, so a failed load returns -1 without having
// made an image.
int32_t load_image(std::string_view file) {
  if (!begin_page_operation()) return -1;
  const std::string path = resolve_game_file(file);
  RgbaPicture picture;
  // A picture too large for an image cannot be loaded, like one that cannot be decoded.
  if (path.empty() || !decode_png(path, picture) || picture.width < 1 || picture.height < 1 ||
      picture.width > kLargestImageSide || picture.height > kLargestImageSide)
    return -1;
  const Palette& palette = *drawing_image().palette;
  const int32_t handle = create_image(picture.width, picture.height, 256);
  Image& image = *find_image(handle);
  *image.palette = palette;
  // Remembers the entry found for each distinct colour, so the search of the palette runs once per
  // colour, not once per pixel.
  std::unordered_map<uint32_t, uint8_t> reduced;
  std::size_t uses[256] = {};
  bool any_transparent = false;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  auto rgb_at = [&](std::size_t i) {
    const uint8_t* px = picture.rgba.data() + i * 4;
    return uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2];
  };
  for (std::size_t i = 0; i < count; ++i) {
    // Only an alpha of 0 counts as transparent; a partly transparent pixel is matched by its
    // colour alone. The index for these pixels must wait for the second pass, when the use counts
    // are complete.
    if (picture.rgba[i * 4 + 3] == 0) {
      any_transparent = true;
      continue;
    }
    auto [it, fresh] = reduced.try_emplace(rgb_at(i), 0);
    if (fresh) it->second = static_cast<uint8_t>(nearest_entry(palette, it->first));
    image.pixels[i] = it->second;
    ++uses[it->second];
  }
  if (any_transparent) {
    // Fully transparent pixels take the entry the others use least (the highest on a tie);
    // pixels that had matched it are matched again among the other entries.
    int least = 255;
    // Going down and moving only to a strictly smaller count keeps the highest index among equals:
    // with 255 and 40 both unused, 255 stays.
    for (int i = 254; i >= 0; --i)
      if (uses[i] < uses[least]) least = i;
    image.transparent = least;
    // A second map is needed because `reduced` would answer with `least` again. When no opaque
    // pixel uses `least`, nothing is matched again.
    std::unordered_map<uint32_t, uint8_t> again;
    for (std::size_t i = 0; i < count; ++i) {
      if (picture.rgba[i * 4 + 3] == 0) {
        image.pixels[i] = static_cast<uint8_t>(least);
      } else if (image.pixels[i] == least) {
        auto [it, fresh] = again.try_emplace(rgb_at(i), 0);
        if (fresh) it->second = static_cast<uint8_t>(nearest_entry(palette, it->first, least));
        image.pixels[i] = it->second;
      }
    }
  }
  return handle;
}

// Stretches the whole source over the rectangle, both corners included, by finding a source pixel
// for each target pixel. The corners are put in order first, so giving them the other way round
// does not mirror the picture.
void blit_image(Real x1, Real y1, Real x2, Real y2, int32_t source) {
  begin_page_operation();  // a copy is made also while an error is pending
  const Image* from = copy_source(source);
  if (from == nullptr) {
    raise_error(258);
    return;
  }
  Image& target = drawing_image();
  if (&target == from) {
    raise_error(5);
    return;
  }
  int ax, ay, bx, by;
  if (!to_pixel(map_x(target.g, x1), ax) || !to_pixel(map_y(target.g, y1), ay) ||
      !to_pixel(map_x(target.g, x2), bx) || !to_pixel(map_y(target.g, y2), by)) {
    raise_error(5);
    return;
  }
  if (ax > bx) std::swap(ax, bx);
  if (ay > by) std::swap(ay, by);
  // Taken in 64 bits because the corners may lie far off the target on opposite sides.
  const int64_t span_x = int64_t{bx} - ax, span_y = int64_t{by} - ay;
  const bool same_width = span_x + 1 == from->width, same_height = span_y + 1 == from->height;
  for (int64_t j = 0; j <= span_y; ++j) {
    const int y = static_cast<int>(ay + j);
    // Rows off the target are skipped but still counted in j, so a picture partly over the edge
    // keeps its scale and position.
    if (y < 0 || y >= target.height) continue;
    // A span of 0 would make stretch_source divide by zero; j is then only 0, and source row 0 is
    // used.
    const int sy =
        same_height || span_y == 0 ? static_cast<int>(j) : stretch_source(j, span_y, from->height);
    if (sy < 0 || sy >= from->height) continue;
    const uint8_t* src_row = from->pixels.data() + static_cast<std::size_t>(sy) * from->width;
    for (int64_t i = 0; i <= span_x; ++i) {
      const int x = static_cast<int>(ax + i);
      if (x < 0 || x >= target.width) continue;
      const int sx =
          same_width || span_x == 0 ? static_cast<int>(i) : stretch_source(i, span_x, from->width);
      if (sx < 0 || sx >= from->width) continue;
      put(target, x, y, src_row[sx], *from);
    }
  }
  note_picture_change(target);
}

// Copies without scaling. Unlike the stretching copy, x and y are taken as target pixels directly,
// without map_x and map_y.
void blit_image(Real x, Real y, int32_t source, std::optional<Real> page,
                std::optional<SourceRect> rect) {
  begin_page_operation();  // a copy is made also while an error is pending
  const Image* from = copy_source(source);
  if (from == nullptr) {
    raise_error(258);
    return;
  }
  int page_number = 0;
  if (page && (!whole(*page, page_number) || page_number < 0)) {
    raise_error(5);
    return;
  }
  Image& target = page ? screen_page(page_number) : drawing_image();
  if (&target == from) {
    raise_error(5);
    return;
  }
  int dx, dy, sx1 = 0, sy1 = 0, sx2 = from->width - 1, sy2 = from->height - 1;
  if (!whole(x, dx) || !whole(y, dy) ||
      (rect && (!whole(rect->x1, sx1) || !whole(rect->y1, sy1) || !whole(rect->x2, sx2) ||
                !whole(rect->y2, sy2)))) {
    raise_error(5);
    return;
  }
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  // The source rectangle is cut to the source image, the copy to the target.
  // Source columns whose copies land on the target: the rest are cut off.
  const int first = std::max({sx1, 0, sx1 - dx});
  // Source column sx lands on dx + (sx - sx1). Copying columns 10 to 29 to dx = -5 on a target 320
  // wide makes `first` 15, which lands on column 0, and leaves `last` at 29. When nothing lands on
  // the target, first > last and the loop does not run.
  const int last = std::min({sx2, from->width - 1, sx1 + (target.width - 1 - dx)});
  for (int sy = std::max(sy1, 0); sy <= std::min(sy2, from->height - 1) && first <= last; ++sy) {
    const uint8_t* src_row = from->pixels.data() + static_cast<std::size_t>(sy) * from->width;
    const int ty = dy + (sy - sy1);
    if (ty < 0 || ty >= target.height) continue;
    uint8_t* out = target.row(ty) + (dx + first - sx1);
    const uint8_t* in = src_row + first;
    const int count = last - first + 1;
    // A negative index means no entry is transparent, so the row can go in one piece. memcpy needs
    // rows that do not overlap, which is why the target may not be the source.
    if (from->transparent < 0) {
      std::memcpy(out, in, count);
      continue;
    }
    for (int i = 0; i < count; ++i)
      if (in[i] != from->transparent) out[i] = in[i];
  }
  note_picture_change(target);
}

// Writes the block that paste_grabbed reads: the width in bits and the height, each in 16 bits
// with the low byte first, then the rows without padding. A grab of 20 by 10 pixels starts A0 00
// 0A 00 and takes 204 bytes.
void grab_rectangle(Real x1, Real y1, Real x2, Real y2, std::span<std::byte> block) {
  if (!begin_page_operation()) return;
  const Image& source = drawing_image();
  int ax, ay, bx, by;
  if (!to_pixel(map_x(source.g, x1), ax) || !to_pixel(map_y(source.g, y1), ay) ||
      !to_pixel(map_x(source.g, x2), bx) || !to_pixel(map_y(source.g, y2), by)) {
    raise_error(5);
    return;
  }
  if (ax > bx) std::swap(ax, bx);
  if (ay > by) std::swap(ay, by);
  const int w = bx - ax + 1, h = by - ay + 1;
  const std::size_t needed = 4 + static_cast<std::size_t>(w) * h;
  // Nothing is clipped: a rectangle partly outside the image, or too big for the block, raises
  // error 5 before a byte is written. The bit count must fit 16 bits, so the width is at most
  // 8191.
  if (ax < 0 || ay < 0 || bx >= source.width || by >= source.height || w * 8 > 0xFFFF ||
      h > 0xFFFF || block.size() < needed) {
    raise_error(5);
    return;
  }
  auto* out = reinterpret_cast<uint8_t*>(block.data());
  const int bits = w * 8;
  out[0] = static_cast<uint8_t>(bits & 0xFF);
  out[1] = static_cast<uint8_t>(bits >> 8);
  out[2] = static_cast<uint8_t>(h & 0xFF);
  out[3] = static_cast<uint8_t>(h >> 8);
  for (int y = 0; y < h; ++y)
    std::memcpy(out + 4 + static_cast<std::size_t>(y) * w,
                source.pixels.data() + static_cast<std::size_t>(ay + y) * source.width + ax, w);
}

// Overwrites each pixel under the block, with no index treated as transparent; an action other
// than 1 raises error 5.
void paste_grabbed(Real x, Real y, std::span<const std::byte> block, Real action) {
  if (!begin_page_operation()) return;
  Image& target = drawing_image();
  const auto* in = reinterpret_cast<const uint8_t*>(block.data());
  int px, py;
  if (block.size() < 4 || to_integer(action) != 1 || !to_pixel(map_x(target.g, x), px) ||
      !to_pixel(map_y(target.g, y), py)) {
    raise_error(5);
    return;
  }
  // The test above has refused blocks too short to hold these four bytes. Dividing by 8 turns the
  // bits back into pixels.
  const int w = (in[0] | in[1] << 8) / 8, h = in[2] | in[3] << 8;
  if (block.size() < 4 + static_cast<std::size_t>(w) * h || px < 0 || py < 0 ||
      px + w > target.width || py + h > target.height) {
    raise_error(5);
    return;
  }
  for (int row = 0; row < h; ++row)
    std::memcpy(target.row(py + row) + px, in + 4 + static_cast<std::size_t>(row) * w, w);
  note_picture_change(target);
}

bool save_page_png(int32_t page, const std::string& path) {
  // Negative numbers are image handles, the rest screen pages. Here -1 goes straight to find_image
  // and not through copy_source, so it can name the start-up screen.
  const Image* image = page < 0 ? find_image(page) : &screen_page(page);
  if (image == nullptr) return false;
  return write_png(path, image->width, image->height, image->pixels.data(), *image->palette);
}

}  // namespace platform
