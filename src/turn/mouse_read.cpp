// Reading the mouse queue into the pointer, the buttons, the wheel count and what the wheel
// chooses: the zoom level and the threat-ring overlay.
#include <cstdint>

#include "display/zoom.h"
#include "platform/device.h"
#include "platform/events.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "platform/timing.h"
#include "state/input_state.h"
#include "turn/pointer.h"

namespace game {

namespace {

// The player's input counted as a read began: what came after it is still unread.
uint64_t g_input_seen_by_read = 0;
// No count of the player's input ever reaches it, so a nap on it ends at once.
constexpr uint64_t kInputLeftUnread = ~uint64_t{0};
// Whether the last read found the queue empty before its 100 steps were up.
bool g_read_reached_queue_end = false;
// Whether it stopped short of the queue's end with both buttons up all through its records.
bool g_read_fell_behind = false;

bool down(int button) {
  return platform::read_mouse_button(button) != 0;
}

}  // namespace

void read_mouse() {
  // A read comes round only every pass, and a pass of the order loop outlasts a quick click: a
  // button pressed among the records of this read reads as down even when its release came in
  // the same read, and the next read finds it up. A button held across the read, or released
  // in it after a press read before, reads as its last record has it. The press is this read's
  // alone: nothing carries it over to the next.
  g_input_seen_by_read = platform::player_input_count();
  bool left_was = down(1);
  bool right_was = down(2);
  bool left_pressed = false;
  bool right_pressed = false;
  g_read_reached_queue_end = false;
  // Always the full 100 steps: with the queue drained the newest record is simply read again,
  // and a wheel notch's closing record reads no wheel, so nothing is counted twice.
  for (mouse_event_loop = 1; mouse_event_loop <= 100; mouse_event_loop = mouse_event_loop + 1) {
    if (platform::advance_mouse_event() == 0) g_read_reached_queue_end = true;
    mouse_x = static_cast<float>(platform::read_mouse_x());
    mouse_y = static_cast<float>(platform::read_mouse_y());
    wheel_delta = static_cast<float>(platform::read_mouse_wheel());
    if (wheel_delta < 0) wheel_count = wheel_count + 1;
    if (wheel_delta > 0) wheel_count = wheel_count - 1;
    mouse_left = static_cast<float>(-platform::read_mouse_button(1));
    mouse_right = static_cast<float>(-platform::read_mouse_button(2));
    const bool left = mouse_left == 1;
    const bool right = mouse_right == 1;
    left_pressed = left_pressed || (left && !left_was);
    right_pressed = right_pressed || (right && !right_was);
    left_was = left;
    right_was = right;
  }
  // Records left unread are input this read has not taken: a wait on what it found must not
  // nap as if the player had done nothing since.
  if (!g_read_reached_queue_end) g_input_seen_by_read = kInputLeftUnread;
  g_read_fell_behind = !g_read_reached_queue_end && mouse_left == 0 && mouse_right == 0 &&
                       !left_pressed && !right_pressed;
  quick_left = left_pressed && mouse_left == 0 ? 1 : 0;
  quick_right = right_pressed && mouse_right == 0 ? 1 : 0;
  if (left_pressed) mouse_left = 1;
  if (right_pressed) mouse_right = 1;
  if (wheel_count < 0) wheel_count = 0;
  limit_wheel_count();
  // The wheel's parity chooses the overlay; "/" keeps it turned the other way until the view is
  // reset.
  msr_on = static_cast<float>(platform::int_modulo(wheel_count, 2));
  if (msr_toggled == 1) msr_on = 1 - msr_on;
  zoom_level = static_cast<float>(platform::int_divide(wheel_count, 2) + 1);
}

bool release_already_read() {
  return quick_left == 1 || quick_right == 1;
}

bool last_read_reached_queue_end() {
  return g_read_reached_queue_end;
}

bool last_read_fell_behind() {
  return g_read_fell_behind;
}

void nap_for_the_player(double seconds) {
  platform::nap_serving_frames(seconds, g_input_seen_by_read);
}

void read_mouse_to_queue_end() {
  do {
    platform::handle_pending_events();
    read_mouse();
  } while (!last_read_reached_queue_end());
}

void take_input_made_before_the_wait() {
  for (;;) {
    read_mouse_to_queue_end();
    if (platform::read_mouse_button(1) == 0) break;
    platform::device().waiting("the left button's release before the wait");
    nap_for_the_player();
  }
  mouse_left = 0;
  mouse_right = 0;
  quick_left = 0;
  quick_right = 0;
}

}  // namespace game
