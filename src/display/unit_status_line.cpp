// The acting unit's status line with its kill marks, the date, and the delay after "f" or "s".
#include <string>

#include "display/messages.h"
#include "display/status_lines.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

std::string repeated(char mark, platform::Real count) {
  const int64_t n = platform::to_integer(count);
  return n > 0 ? std::string(static_cast<std::size_t>(n), mark) : std::string();
}

}  // namespace

void show_unit_status() {
  kill_stars = static_cast<float>(platform::int_divide(acting_kills, 5));
  kill_pluses = static_cast<float>(platform::Real{acting_kills} - 5 * platform::Real{kill_stars});
  // The unit's later texts of colour 0 come out in its empire's colour.
  draw_color = empire_color(acting_empire);
  message_text = empire_name(acting_empire) + kind_name(acting_kind) +
                 platform::format_single(acting_number) + repeated('*', kill_stars) +
                 repeated('+', kill_pluses);
  message_code = 1;
  show_message_on_all_pages();
  message_text = "DATE" + platform::format_single(turn_number);
  message_code = 27;
  show_message_on_all_pages();
}

// The pause lets the player read the new speed before the order loop goes on.
void show_delay() {
  message_text = "Delay" + platform::format_single(delay_unit);
  message_code = 27;
  show_message_on_all_pages();
  wait_delay_units(0.1);
}

}  // namespace game
