// The closing picture the game shows when the player ends the war with Esc.
#pragma once

#include "page_style.h"
#include "png_file.h"

namespace tools {

// 640 by 480: dusk over a quiet sea, the guns silent; its words in the style's font, its
// colours those of the style's palette.
IndexedPicture draw_end_screen(const PageStyle& style);

}  // namespace tools
