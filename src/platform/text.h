// Text in cells of 8 by 16 pixels on the drawing page: cursor, window, printing, scrolling.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/numeric.h"

namespace platform {

// Moves the text cursor; a row outside the text window (other than the last row) or a
// column outside 1 to 80 raises error 5. Drops a held line break.
void set_text_cursor(Real row, Real column);
// The rows text scrolls within; the cursor goes to the top row, column 1.
void set_text_window(Real top, Real bottom);
// Starts a new row first when an item of `length` bytes would pass column 80.
void wrap_before_print(std::size_t length);
// Prints the bytes in code page 437 cells, then a line end when `newline`; byte 7 sounds.
void print_text(std::string_view text, bool newline);

// The text row `row` of the drawing page (or of screen page `page`) read back as bytes,
// one per column; a cell that no glyph matches reads as '?', a cell of one colour as a
// blank (a full block when it is in the foreground colour).
std::string read_text_row(int row);
std::string read_page_text_row(int page, int row);

}  // namespace platform
