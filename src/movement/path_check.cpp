// The path check: whether the straight line to the aim point crosses the colour the acting kind
// may not cross.
#include "display/ground_probes.h"
#include "display/pages.h"
#include "movement/aiming.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_kinds.h"

namespace game {

namespace {

using platform::Real;

float length_of(float dx, float dy) {
  return static_cast<float>(platform::compute_square_root(platform::compute_power(dx, 2) +
                                                          platform::compute_power(dy, 2)));
}

}  // namespace

void check_path() {
  work_on_page3();
  path_clear = 1;
  // A ship or sub carried over an edge or a pole would have its line drawn across the whole
  // map; its step counts as clear. An army's line is walked all the same.
  if (aim_wrapped == 1 && !is_kind(acting_kind, kind::army)) {
    work_on_page0();
    return;
  }
  read_ground_color_at_aim();

  dir_x = aim_x - acting_x;
  dir_y = aim_y - acting_y;
  dir_length = length_of(dir_x, dir_y);
  if (dir_length < 1) {
    work_on_page0();
    return;
  }
  dir_x = static_cast<float>(static_cast<Real>(dir_x) / dir_length);
  dir_y = static_cast<float>(static_cast<Real>(dir_y) / dir_length);

  // One sample at every whole pixel of distance, the start left out; the background holds the
  // terrain alone, so nothing drawn over it hides the blocking colour, and a sample beyond a
  // zoomed window is the world's own colour there.
  const float last = dir_length;
  for (path_step = 1; path_step <= last; path_step = path_step + 1) {
    path_dx = path_step * dir_x;
    path_dy = path_step * dir_y;
    path_color = ground_color_at(static_cast<double>(acting_x) + path_dx,
                                 static_cast<double>(acting_y) + path_dy);
    if (path_color == blocking_color) path_clear = 0;
  }
  work_on_page0();
}

}  // namespace game
