// Showing and hiding the system pointer, each change marked by its tick.
#include "display/sounds.h"
#include "platform/mouse.h"
#include "state/input_state.h"
#include "turn/pointer.h"

namespace game {

// Both test for the state they change from, so the order loop may ask on every pass and only a
// real change reaches the screen and sounds.
void show_pointer() {
  if (!(pointer_visible == 0)) return;
  platform::show_mouse_pointer();
  pointer_visible = 1;
  play_tone_200hz();
}

void hide_pointer() {
  if (!(pointer_visible == 1)) return;
  platform::hide_mouse_pointer();
  pointer_visible = 0;
  play_tone_100hz();
}

}  // namespace game
