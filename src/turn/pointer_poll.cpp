// The pointer poll: the command bar at the bottom of the screen, the left click counted on its
// release, and the step the pointer steers the acting unit by.
#include <cmath>

#include "display/sounds.h"
#include "platform/device.h"
#include "platform/events.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "state/input_state.h"
#include "turn/command_bar.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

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
    read_mouse();
    if (mouse_y > kBarTop || in_bar == 1) {
      in_bar = 1;
      // The bar takes this read as its own: a press in it is the bar's choice, read once.
      run_command_bar_on_read();
      // The read that took the pointer up off the bar was the map's: its presses go on to the
      // click latch as that read found them, released in it already or still held.
      if (in_bar == 0) {
        mouse_left = quick_left == 1 || platform::read_mouse_button(1) != 0 ? 1 : 0;
        mouse_right = quick_right == 1 || platform::read_mouse_button(2) != 0 ? 1 : 0;
      }
    }
    if (mouse_left == 0 && button_held == 1) {
      // The press seen before is over (released, or taken by the bar): one click.
      button_held = 0;
      mouse_left = 1;
      break;
    }
    // Records queued while nothing read the mouse wait ahead of where the pointer is now: the
    // poll reads on through them before its caller aims, draws or waits by the pointer. A press
    // among them stops it there, for the caller to answer.
    if (in_bar == 0 && last_read_fell_behind()) continue;
    if (mouse_left != 1) break;
    button_held = 1;
    // A click quicker than the read: its release is in already.
    if (quick_left == 1) continue;
    platform::device().waiting("the left button's release");
    nap_for_the_player();
  }
  steer_from_pointer();
}

}  // namespace game
