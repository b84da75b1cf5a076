// The keys of the order loop: end the move, the threat-ring overlay, the game speed and the end.
#include <cmath>

#include "display/sounds.h"
#include "display/status_lines.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "turn/order_steps.h"

namespace game {

namespace {

// "s" stops doubling at 2^17 seconds per delay unit: a pause of up to 16 delay units then stays
// inside the longest wait there is (2147483 s), and the "Delay" figure stays a plain number.
constexpr platform::Real kSlowestDelay = 131072;

}  // namespace

bool take_order_key() {
  if (key_text == " ") {
    // The unit stays where the last stored step put it; only its symbol is turned back.
    units(acting_empire, acting_kind, acting_number, unit_field::heading) = 0;
    play_low_c_note();
    return true;
  }
  if (key_text == "/") {
    msr_toggled = 1 - msr_toggled;
    msr_on = 1 - msr_on;
  }
  if (key_text == "f") {
    delay_unit = delay_unit / 2;
    show_delay();
  }
  if (key_text == "s") {
    const platform::Real doubled = platform::Real{delay_unit} + delay_unit;
    if (std::fabs(doubled) <= kSlowestDelay) delay_unit = static_cast<float>(doubled);
    show_delay();
  }
  if (key_code == 27) end_game_on_end_screen();
  return false;
}

}  // namespace game
