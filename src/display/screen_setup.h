// Making the game's screen at start: the screen image, its pages, the palette, the prompt rows.
#pragma once

namespace game {

// Runs once at start, after the tables: full screen, the 640 by 480 screen image, the
// instructions, pages 0 to 3 cleared and the game palette. The map choice that follows finds
// page 0 drawing and shown, all four pages in colour 0 and the text window on the panel rows
// 23 to 30 with the cursor at row 23.
void prepare_screen();

// The ten palette entries of the game: black land, blue sea, the violet background, the
// panel bands and the unit tracks, and the colour of empire colour 6. Set through the
// drawing page, in force on every page of the screen.
void set_game_palette();

}  // namespace game
