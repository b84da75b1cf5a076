// Printing the instruction pages in the game's own font and colours.
#pragma once

#include "instruction_text.h"
#include "page_style.h"
#include "png_file.h"

namespace tools {

// The page at its own height and 641 pixels wide: 80 cells of text inside a frame, the
// last column background. Throws std::runtime_error when the words do not fit.
IndexedPicture print_instruction_page(const InstructionPage& page, const PageStyle& style,
                                      bool leave_banner_free);

}  // namespace tools
