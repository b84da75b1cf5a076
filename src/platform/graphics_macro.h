// The graphics macro: a string of drawing commands run from the graphics cursor.
#pragma once

#include <string_view>

namespace platform {

// Draws `commands` on the drawing page in its pen colour, scale and angle; a malformed
// command raises error 5 and ends the string.
void draw_graphics_macro(std::string_view commands);

}  // namespace platform
