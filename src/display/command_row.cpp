// Row 30's prompts over command-bar buttons 10 to 14, and the logistics line in row 25.
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "display/panels.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/game_state.h"

namespace game {

namespace {

// Units on the map against the limit its cities support. Production puts a finished unit on the
// map only while the count is at most the limit, so the figure shown is one more than the limit:
// yellow marks room for one more, red for none.
void show_logistics_line() {
  logistics_count = equipment_count(acting_empire);
  // The exact product of the two singles, rounded once.
  logistics_limit = static_cast<float>(platform::to_integer(
      platform::Real{items_per_city} * platform::Real{cities_held(acting_empire)}));
  if (logistics_count > logistics_limit) draw_color = 4;
  if (logistics_limit == logistics_count) draw_color = 14;
  if (logistics_count < logistics_limit) draw_color = empire_color(acting_empire);
  message_text = "LOGISTICS : Eqt=" + platform::format_single(equipment_count(acting_empire)) +
                 " Limit=" + platform::format_single(logistics_limit + 1);
  message_code = 6;
  show_message_on_all_pages();
}

}  // namespace

// The prompts take the colour the caller left in draw_color.
void show_command_row() {
  for (float code : {22.32f, 23.35f, 24.36f, 26.54f}) {
    message_code = code;
    show_message_on_all_pages();
  }
  // The refueler toggle works only for a bomber landed at a base.
  if (acting_kind == kind::bomber && landing_state == 2) {
    message_code = 25.53f;
    show_message_on_all_pages();
  }
  show_logistics_line();
  work_on_page0();
  draw_color = empire_color(acting_empire);
}

}  // namespace game
