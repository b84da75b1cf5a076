// Reading the mouse queue into the pointer, the buttons, the wheel count and what the wheel
// chooses: the zoom level and the threat-ring overlay.
#include "display/zoom.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "state/input_state.h"
#include "turn/pointer.h"

namespace game {

void read_mouse() {
  // Always the full 100 steps: with the queue drained the newest record is simply read again,
  // and a wheel notch's closing record reads no wheel, so nothing is counted twice.
  for (mouse_event_loop = 1; mouse_event_loop <= 100; mouse_event_loop = mouse_event_loop + 1) {
    platform::advance_mouse_event();
    mouse_x = static_cast<float>(platform::read_mouse_x());
    mouse_y = static_cast<float>(platform::read_mouse_y());
    wheel_delta = static_cast<float>(platform::read_mouse_wheel());
    if (wheel_delta < 0) wheel_count = wheel_count + 1;
    if (wheel_delta > 0) wheel_count = wheel_count - 1;
    mouse_left = static_cast<float>(-platform::read_mouse_button(1));
    mouse_right = static_cast<float>(-platform::read_mouse_button(2));
  }
  if (wheel_count < 0) wheel_count = 0;
  limit_wheel_count();
  // The wheel's parity chooses the overlay; "/" keeps it turned the other way until the view is
  // reset.
  msr_on = static_cast<float>(platform::int_modulo(wheel_count, 2));
  if (msr_toggled == 1) msr_on = 1 - msr_on;
  zoom_level = static_cast<float>(platform::int_divide(wheel_count, 2) + 1);
}

}  // namespace game
