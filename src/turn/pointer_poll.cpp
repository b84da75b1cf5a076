// The pointer poll: the command bar at the bottom of the screen, the left click counted on its
// release, and the step the pointer steers the acting unit by.
#include <cmath>

#include "display/sounds.h"
#include "platform/device.h"
#include "platform/events.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "platform/timing.h"
#include "state/input_state.h"
#include "turn/command_bar.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

// Bar mode ends once the pointer rises above this row (the command bar's own edge).
constexpr float kBarLeftAbove = 356;

// The offset from the steering centre becomes the step: each component weighted by its own
// share of the length, so a pointer near an axis steers straight along it, and the 0.1 keeps a
// full deflection just short of a whole step.
void steer_from_pointer() {
  steer_limit = 100;
  steer_at_limit = 0;
  steer_dx = mouse_x - 320;
  steer_dy = mouse_y - 160;
  if (steer_dx > steer_limit) {
    steer_dx = steer_limit;
    steer_at_limit = 1;
  }
  if (steer_dx < -steer_limit) {
    steer_dx = -steer_limit;
    steer_at_limit = 1;
  }
  if (steer_dy > steer_limit) {
    steer_dy = steer_limit;
    steer_at_limit = 1;
  }
  if (steer_dy < -steer_limit) {
    steer_dy = -steer_limit;
    steer_at_limit = 1;
  }
  delta_x = steer_dx;
  delta_y = steer_dy;
  compute_heading();

  const Real dx = steer_dx;
  const Real dy = steer_dy;
  steer_length =
      static_cast<float>(platform::compute_square_root(dx * dx + dy * dy) + static_cast<Real>(0.1));
  if (steer_at_limit == 1) play_no_sound();
  const Real length = steer_length;
  const Real step = step_length;
  velocity_x =
      static_cast<float>(platform::int_divide(std::fabs(dx) * dx / length * step, steer_limit));
  velocity_y =
      static_cast<float>(platform::int_divide(std::fabs(dy) * dy / length * step, steer_limit));
}

}  // namespace

void poll_pointer() {
  for (;;) {
    platform::handle_pending_events();
    const uint64_t seen = platform::player_input_count();
    read_mouse();
    if (mouse_y > 432 || in_bar == 1) {
      in_bar = 1;
      // The pointer already gone from the bar pressed on the map: the bar's own read, which only
      // ends bar mode, must not lose that press, nor a right click quicker than a read. A quick
      // press with the pointer in the bar is the bar's, and its read must see it too.
      const bool quick = release_already_read();
      const bool off_bar = mouse_y < kBarLeftAbove;
      const bool map_left = off_bar && mouse_left == 1;
      const bool map_right = off_bar && quick && mouse_right == 1;
      if (quick && !off_bar) report_quick_press_again();
      run_command_bar();
      if (map_left) {
        button_held = 1;
        if (platform::read_mouse_button(1) != 0) mouse_left = 1;  // still held: wait for it
      }
      if (map_right) mouse_right = 1;
    }
    if (mouse_left == 0 && button_held == 1) {
      // The press seen before is over (released, or taken by the bar): one click.
      button_held = 0;
      mouse_left = 1;
      break;
    }
    if (mouse_left != 1) break;
    button_held = 1;
    // A click quicker than the read: its release is in already.
    if (release_already_read()) continue;
    platform::device().waiting("the left button's release");
    platform::nap_serving_frames(platform::kPlayerNap, seen);
  }
  steer_from_pointer();
}

}  // namespace game
