// Whole numbers drawn on the map in vector digits.
#pragma once

namespace game {

// Draws try_count, rounded and without its sign, in empire_color(victim_empire): 4 pixels right
// of and 4 above the graphics cursor, digits at scale 6, leaving scale 4.
void draw_number_glyphs();

}  // namespace game
