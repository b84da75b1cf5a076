// The runtime as a whole: putting every platform module back to its start.
#include "platform/runtime.h"

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace platform {

void reset_runtime() {
  reset_event_state();
  reset_error_state();
  clear_keys();
  reset_mouse();
  set_random_state(kRandomStartState);
  set_auto_present(true);
  set_presenter_waiting(false);
  set_game_waiting_for_player(false);
  reset_pages();
  reset_sound();
}

}  // namespace platform
