// Printing the instruction pages: a frame of box-drawing characters, the words inside.
#include "instruction_pages.h"

#include <stdexcept>
#include <string>

namespace tools {
namespace {

// Also the row stride of the pixel buffer: 80 cells of 8 cover x 0 to 639, so column 640 keeps the
// background fill.
constexpr int kWidth = 641;
constexpr int kColumns = 80;
constexpr int kCell = 8;
constexpr int kRow = 16;

// Palette indices of the standard VGA colours used.
constexpr uint8_t kBackground = 0;
constexpr uint8_t kFrame = 9;
constexpr uint8_t kText = 7;

// Code page 437 box drawing: the double-line frame.
constexpr uint8_t kHorizontal = 205, kVertical = 186;
constexpr uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188;

// The viewer's banner covers these cells of the first text row of the first page.
constexpr int kBannerFirstColumn = 236 / kCell, kBannerLastColumn = 403 / kCell;

// First column of the words: the frame, then one blank.
constexpr int kLeftMargin = 2;
// 80 - 2 * 2 = 76: words occupy columns 2 to 77, leaving 78 blank before the frame in 79.
constexpr int kTextColumns = kColumns - 2 * kLeftMargin;

struct Printer {
  IndexedPicture& picture;
  const PageStyle& style;

  // Paints the whole cell, background included. The cell must lie inside the picture; the page's
  // checks and loops keep it there.
  void put(int column, int row, uint8_t character, uint8_t color) {
    const std::array<uint8_t, 16> glyph = style.glyph(character);
    for (int y = 0; y < kRow; ++y)
      for (int x = 0; x < kCell; ++x)
        picture.pixels[size_t(row * kRow + y) * kWidth + column * kCell + x] =
            glyph[y] & (0x80 >> x) ? color : kBackground;
  }
};

// Lower case only: 'a' gives 10, while 'A' throws.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  throw std::runtime_error(std::string("no colour ^") + c);
}

}  // namespace

IndexedPicture print_instruction_page(const InstructionPage& page, const PageStyle& style,
                                      bool leave_banner_free) {
  IndexedPicture picture;
  picture.width = kWidth;
  picture.height = page.height;
  picture.palette = style.palette;
  picture.pixels.assign(size_t(kWidth) * page.height, kBackground);
  Printer printer{picture, style};

  // Rounds down: a height of 350 gives 21 rows, and the last 14 pixel lines stay background.
  const int rows = page.height / kRow;
  // Two rows belong to the frame. The signed comparison matters: with fewer than two rows the
  // right side is negative, so even an empty page throws before the frame is drawn.
  if (int(page.lines.size()) > rows - 2)
    throw std::runtime_error("a page of " + std::to_string(rows - 2) + " lines has " +
                             std::to_string(page.lines.size()));

  for (int column = 0; column < kColumns; ++column) {
    const bool under_banner =
        leave_banner_free && column >= kBannerFirstColumn && column <= kBannerLastColumn;
    const uint8_t top = column == 0 ? kTopLeft : column == kColumns - 1 ? kTopRight : kHorizontal;
    const uint8_t bottom = column == 0              ? kBottomLeft
                           : column == kColumns - 1 ? kBottomRight
                                                    : kHorizontal;
    // Cells 29 to 50 are skipped in the top row only and keep the background from the fill.
    if (!under_banner) printer.put(column, 0, top, kFrame);
    printer.put(column, rows - 1, bottom, kFrame);
  }
  for (int row = 1; row < rows - 1; ++row) {
    printer.put(0, row, kVertical, kFrame);
    printer.put(kColumns - 1, row, kVertical, kFrame);
  }

  for (size_t i = 0; i < page.lines.size(); ++i) {
    const std::string& line = page.lines[i];
    uint8_t color = kText;
    int column = kLeftMargin;
    for (size_t at = 0; at < line.size(); ++at) {
      // A colour code takes no column, so "^eHi" fills two cells. A '^' ending the line is printed
      // as itself, and "^^" throws.
      if (line[at] == '^' && at + 1 < line.size()) {
        color = uint8_t(hex_digit(line[++at]));
        continue;
      }
      // Tested before printing, so the 77th visible character throws instead of overwriting the
      // frame.
      if (column >= kLeftMargin + kTextColumns) throw std::runtime_error("line too long: " + line);
      printer.put(column++, int(i) + 1, uint8_t(line[at]), color);
    }
  }
  return picture;
}

}  // namespace tools
