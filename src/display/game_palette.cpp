// The game's own colours, set once at start and shared by every page of the screen.
#include "display/screen_setup.h"
#include "platform/palette.h"

namespace game {

// Colour words are R + 256 x G + 65536 x B, each component 0 to 63.
void set_game_palette() {
  platform::set_palette_entry(8, 0);         // land: black
  platform::set_palette_entry(6, 10280);     // empire colour 6: olive (40, 40, 0)
  platform::set_palette_entry(20, 1311756);  // band behind command-bar rows 28 and 29
  platform::set_palette_entry(21, 394766);   // band behind command-bar row 30
  platform::set_palette_entry(1, 3145985);   // sea: blue (1, 1, 48)
  platform::set_palette_entry(0, 1966348);   // background: dark violet (12, 1, 30)
  platform::set_palette_entry(16, 1052688);  // army tracks
  platform::set_palette_entry(17, 1315860);  // ship and submarine tracks
  platform::set_palette_entry(18, 395274);   // aircraft tracks
  platform::set_palette_entry(19, 197379);   // missile tracks
}

}  // namespace game
