// The ICBM's launch: the player's click on the target, and the course it fixes.
#include "combat/distance.h"
#include "combat/missiles.h"
#include "display/acting_unit_redraw.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "display/status_lines.h"
#include "platform/device.h"
#include "platform/events.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/pointer.h"

namespace game {

void choose_icbm_target() {
  for (;;) {
    platform::handle_pending_events();
    platform::device().waiting("the missile's target");
    redraw_acting_unit();
    show_unit_status();
    show_order_prompts();
    show_pointer();
    poll_pointer();
    if (mouse_left != 0) break;
    // The prompt and the redraw pace the passes; a game speed that leaves their pauses empty
    // waits for the player instead of keeping a core busy, with the prompt, whose flash in the
    // pass the screen never showed, drawn again for the wait.
    if (pause_is_empty(message_hold_units(kLaunchPrompt))) {
      message_code = kLaunchPrompt;
      show_prompt([] { nap_for_the_player(); });
    }
  }
  play_shields_2();
  units(acting_empire, kind::icbm, acting_number, unit_field::target_x) = mouse_x;
  units(acting_empire, kind::icbm, acting_number, unit_field::target_y) = mouse_y;
  // Two steps of half the distance each: the first ends halfway, the second on the target.
  probe_dist =
      straight_distance(platform::Real{mouse_x} - acting_x, platform::Real{mouse_y} - acting_y);
  units(acting_empire, kind::icbm, acting_number, unit_field::kills) = probe_dist / 2;
  units(acting_empire, kind::icbm, acting_number, unit_field::load) = 1;
}

}  // namespace game
