// The texts of each pass of the order loop: carrier and zoom lines, order prompts, speed label.
#include <string>

#include "display/messages.h"
#include "display/status_lines.h"
#include "platform/format.h"
#include "state/game_state.h"

namespace game {

// The carrier line goes to page 2 alone: it reaches the screen with the copy of page 2 that
// the zoom makes at level 1 in every pass.
void show_carrier_and_zoom() {
  if (acting_carrier_kind > 0) {
    message_text = " On " + kind_name(acting_carrier_kind) + " Ready to GO ";
    message_code = 2;
    show_message_on_page2();
  }
  message_text = " Zoom" + platform::format_single(zoom_level - 1) + '\x17';
  if (msr_on == 1) message_text += " MSR on";
  message_code = 5;
  show_message_on_all_pages();
}

// The targeting prompt flashes on every page in every pass; its wait paces the order loop.
void show_order_prompts() {
  if (speed_mode == 1) return;
  if (acting_carrier_kind == 0) {
    message_code = 2.26f;
    show_message_on_page2();
  }
  if (acting_kind == kind::icbm) {
    message_code = kLaunchPrompt;
    show_message();
    return;
  }
  message_code = 3.271f;
  show_message_on_all_pages();
  if (acting_kind == kind::bomber && landing_state == 2) {
    message_code = 25.53f;
    show_message_on_all_pages();
  }
}

// A kind without a label leaves message_text empty, so field 2 is only blanked.
void show_speed_label() {
  if (acting_kind == kind::army) message_text = "     S P E E D Y  ";
  if (is_sea_kind(acting_kind)) message_text = " F L A N K - S P E E D ";
  if (is_aircraft_kind(acting_kind)) message_text = "   S U P E R S O N I C";
  message_code = 2;
  show_message_on_all_pages();
}

}  // namespace game
