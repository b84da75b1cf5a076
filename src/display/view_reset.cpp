// Back to the whole world: zoom level 1, the overlay on, the map redrawn.
#include "display/view_reset.h"

#include "display/map_redraw.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

void reset_view() {
  // A wheel count of 1 is zoom level 1 with the overlay on, so later pointer reads keep it.
  wheel_count = 1;
  zoom_level = 1;
  msr_on = 1;
  msr_toggled = 0;
  platform::set_world_coordinates();
  platform::copy_page(2, 3);
  view_left = 0;
  view_right = 639;
  applied_zoom = 1;
  redraw_map_display();
}

}  // namespace game
