// Making the game's screen at start: the screen image, its pages, the palette, the prompt rows.
#include "display/screen_setup.h"

#include "display/instructions.h"
#include "display/pages.h"
#include "platform/device.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace game {

void prepare_screen() {
  // The presentation takes the request up at its next pass.
  platform::device().set_fullscreen(true);
  screen_width = 640;
  screen_height = 480;
  screen_image = platform::create_image(screen_width, screen_height, 256);
  show_instructions();
  // The viewer leaves its own image as the screen; this selection makes ours the screen.
  work_on_page0();
  platform::clear_view();
  platform::copy_page(0, 1);
  platform::copy_page(0, 2);
  platform::copy_page(0, 3);
  set_game_palette();
  platform::set_text_window(23, 30);
}

}  // namespace game
