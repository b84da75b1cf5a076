// Leaving the game with Esc: the end picture, a key, and the program's end.
#include "platform/events.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "turn/keys.h"
#include "turn/order_steps.h"

namespace game {

// The picture goes on page 0 at its own size from the screen's top-left corner, whatever the
// zoom; a missing or broken picture leaves the game's screen as it is.
void end_game_on_end_screen() {
  end_screen_image = platform::load_image("end-screen.png");
  if (end_screen_image != -1) platform::blit_image(0, 0, end_screen_image);
  wait_key();
  platform::end_program();
}

}  // namespace game
