// Text in cells of 8 by 16 pixels on the drawing page: cursor, window, printing, scrolling.
#include "platform/text.h"

#include <array>
#include <cstring>
#include <map>

#include "platform/font.h"
#include "platform/pages.h"
#include "platform/tones.h"

namespace platform {

namespace {

void scroll_window(Image& image) {
  const int top = (image.window_top - 1) * kCellHeight;
  const int bottom = std::min(image.window_bottom * kCellHeight, image.height);
  const std::size_t w = image.width;
  // A window of one row has nothing to move and is only cleared.
  if (bottom - top > kCellHeight)
    std::memmove(image.row(top), image.row(top + kCellHeight), (bottom - top - kCellHeight) * w);
  for (int y = std::max(top, bottom - kCellHeight); y < bottom; ++y)
    std::memset(image.row(y), image.background, w);
  // A line break at the window's foot scrolls it even when nothing is printed after it.
  note_picture_change(image);
}

// The cursor may stand on the last text row below the window (see set_text_cursor). A line end
// there scrolls the window and brings the cursor back to its foot: with a window of rows 1 to 24,
// row 25 goes to row 24.
void line_end(Image& image) {
  image.text_column = 1;
  if (image.text_row >= image.window_bottom) {
    scroll_window(image);
    image.text_row = image.window_bottom;
  } else {
    ++image.text_row;
  }
}

// For each row pattern of a glyph, the eight pixels as a mask of bytes (0xFF where the glyph
// sets its pixel), so that a cell row is one blend of two 64-bit words: the panel prints
// thousands of cells a turn.
const std::array<uint64_t, 256>& row_masks() {
  static const std::array<uint64_t, 256> masks = [] {
    std::array<uint64_t, 256> m{};
    for (int bits = 0; bits < 256; ++bits) {
      uint8_t bytes[kCellWidth];
      // Bit 0x80 is the leftmost pixel. The bytes are copied in memory order, so 0x81 gives FF,
      // six zeros, FF from left to right whatever the machine's byte order.
      for (int i = 0; i < kCellWidth; ++i) bytes[i] = (bits & (0x80 >> i)) ? 0xFF : 0;
      std::memcpy(&m[bits], bytes, sizeof bytes);
    }
    return m;
  }();
  return masks;
}

void draw_cell(Image& image, uint8_t code) {
  static_assert(kCellWidth == 8);
  const int x0 = (image.text_column - 1) * kCellWidth;
  const int y0 = (image.text_row - 1) * kCellHeight;
  // A cell that does not fit wholly in the image is not drawn, but print_text still moves the
  // cursor past it.
  if (x0 + kCellWidth > image.width || y0 + kCellHeight > image.height) return;
  // The product repeats the colour in all eight bytes: 0x0E becomes 0x0E0E0E0E0E0E0E0E. The cast
  // to one byte keeps a larger value from carrying into its neighbours.
  const uint64_t fg = 0x0101010101010101ull * static_cast<uint8_t>(image.foreground);
  const uint64_t bg = 0x0101010101010101ull * static_cast<uint8_t>(image.background);
  const std::array<uint64_t, 256>& masks = row_masks();
  for (int r = 0; r < kCellHeight; ++r) {
    const uint64_t mask = masks[kFont[code][r]];
    const uint64_t row = (fg & mask) | (bg & ~mask);
    std::memcpy(image.row(y0 + r) + x0, &row, sizeof row);
  }
}

bool whole_number_in(Real value, int64_t low, int64_t high, int& out) {
  const int64_t n = to_integer(value);
  // The range is tested in 64 bits, before the narrowing to int; on failure `out` keeps its value.
  if (n < low || n > high) return false;
  out = static_cast<int>(n);
  return true;
}

// Glyph bitmaps back to bytes; printable characters win over look-alikes.
const std::map<std::array<uint8_t, 16>, uint8_t>& glyph_codes() {
  static const auto codes = [] {
    std::map<std::array<uint8_t, 16>, uint8_t> m;
    // emplace keeps the entry already there, so the printable codes must go in first.
    for (int c = 32; c < 127; ++c) m.emplace(kFont[c], static_cast<uint8_t>(c));
    for (int c = 0; c < 256; ++c) m.emplace(kFont[c], static_cast<uint8_t>(c));
    return m;
  }();
  return codes;
}

// Collects the cell's colours, at most two, then looks up the pattern that one of them makes. It
// checks no range itself: read_row keeps row and column within the page.
char read_cell(const Image& image, int row, int column) {
  const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  const uint8_t* first = image.pixels.data() + static_cast<std::size_t>(y0) * image.width + x0;
  int colours[2] = {first[0], -1};
  for (int r = 0; r < kCellHeight; ++r)
    for (int i = 0; i < kCellWidth; ++i) {
      const int c = first[r * image.width + i];
      if (c == colours[0] || c == colours[1]) continue;
      if (colours[1] != -1) return '?';
      colours[1] = c;
    }
  if (colours[1] == -1) {
    // A cell of one colour that is neither the foreground nor the background also reads as a
    // blank.
    const bool block = colours[0] == image.foreground && image.foreground != image.background;
    return block ? static_cast<char>(219) : ' ';
  }
  // The colour that is not the page's background is taken for the glyph first.
  const int order[2][2] = {{colours[0], colours[1]}, {colours[1], colours[0]}};
  // With background 0 and a first pixel of 0, colours are {0, 14}, say, and 14 is tried first. If
  // its pattern is no glyph, the second pass tries 0, which finds text whose own colour is the
  // background's.
  const int first_try = colours[0] == image.background ? 1 : 0;
  for (int k = 0; k < 2; ++k) {
    const int glyph_colour = order[(first_try + k) % 2][0];
    std::array<uint8_t, 16> bits{};
    for (int r = 0; r < kCellHeight; ++r)
      for (int i = 0; i < kCellWidth; ++i)
        if (first[r * image.width + i] == glyph_colour) bits[r] |= 0x80 >> i;
    auto it = glyph_codes().find(bits);
    if (it != glyph_codes().end()) return static_cast<char>(it->second);
  }
  return '?';
}

std::string read_row(const Image& image, int row) {
  std::string out;
  if (row < 1 || row > image.text_rows()) return out;
  for (int column = 1; column <= image.text_columns(); ++column)
    out.push_back(read_cell(image, row, column));
  return out;
}

}  // namespace

void set_text_cursor(Real row, Real column) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  int r = 0, c = 0;
  // Both numbers land in locals, so a refused call leaves the cursor and a held line break as they
  // were. The last text row is accepted outside the window too.
  if (!whole_number_in(row, 1, image.text_rows(), r) ||
      !whole_number_in(column, 1, image.text_columns(), c) ||
      ((r < image.window_top || r > image.window_bottom) && r != image.text_rows())) {
    raise_error(5);
    return;
  }
  image.text_row = r;
  image.text_column = c;
  image.break_pending = false;
}

void set_text_window(Real top, Real bottom) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  int t = 0, b = 0;
  if (!whole_number_in(top, 1, image.text_rows(), t) ||
      !whole_number_in(bottom, 1, image.text_rows(), b) || b < t) {
    raise_error(5);
    return;
  }
  image.window_top = t;
  image.window_bottom = b;
  image.text_row = t;
  image.text_column = 1;
  image.break_pending = false;
}

void wrap_before_print(std::size_t length) {
  begin_page_operation();  // the wrap is made also while an error is pending
  Image& image = drawing_image();
  // At column 75 of 80 an item of 6 bytes still fits (74 + 6), one of 7 wraps. At column 1 a new
  // row would gain nothing. With a line break held, print_text makes the line end itself, and
  // another here would leave an empty row.
  if (image.text_column != 1 && !image.break_pending &&
      static_cast<std::size_t>(image.text_column - 1) + length >
          static_cast<std::size_t>(image.text_columns()))
    line_end(image);
}

void print_text(std::string_view text, bool newline) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  // A print that filled the last column without a newline left the cursor there with its line
  // break held. The break is made only now, so text ending at the foot of the window does not
  // scroll it until something follows.
  if (image.break_pending) {
    if (text.empty() && !newline) return;
    image.break_pending = false;
    line_end(image);
    if (text.empty()) return;  // the held line break was this print's line end
  }
  bool wrapped_at_end = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<uint8_t>(text[i]);
    // Byte 7 takes no cell and leaves the cursor alone, but it counts as following text: after a
    // character in the last column it causes the line break at once.
    if (code == 7) {
      play_alert_tone();
      continue;
    }
    draw_cell(image, code);
    wrapped_at_end = false;
    if (image.text_column < image.text_columns()) {
      ++image.text_column;
    } else if (i + 1 < text.size() || newline) {
      line_end(image);
      wrapped_at_end = true;
    } else {
      image.break_pending = true;
    }
  }
  // A newline after text that ends in the last column was already made in the loop; a second would
  // skip a row.
  if (newline && !wrapped_at_end) line_end(image);
  note_picture_change(image);
}

std::string read_text_row(int row) {
  return read_row(drawing_image(), row);
}

std::string read_page_text_row(int page, int row) {
  if (page < 0) return {};
  return read_row(screen_page(page), row);
}

}  // namespace platform
