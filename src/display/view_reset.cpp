// Back to the whole world: zoom level 1, the overlay on, the map redrawn.
#include "display/view_reset.h"

#include "display/map_redraw.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

namespace {

// Everything of the reset but its pictures.
void reset_view_settings() {
  // A wheel count of 1 is zoom level 1 with the overlay on, so later pointer reads keep it.
  wheel_count = 1;
  zoom_level = 1;
  msr_on = 1;
  msr_toggled = 0;
  platform::set_world_coordinates();
  view_left = 0;
  view_right = 639;
  applied_zoom = 1;
}

bool as_last_composed(const ResetPages& last) {
  return last.composed != 0 && platform::page_drawn_serial(1) == last.composed &&
         platform::page_drawn_serial(2) == last.clean &&
         platform::page_drawn_serial(3) == last.background &&
         platform::drawing_image().g == last.handed;
}

}  // namespace

void reset_view() {
  reset_view_settings();
  platform::copy_page(2, 3);
  redraw_map_display();
}

void reset_view_again(ResetPages& last) {
  reset_view_settings();
  if (as_last_composed(last)) {
    // The page switches of the map redraw, without its drawing.
    work_on_page1();
    platform::copy_page(1, 0);
    work_on_page0();
    platform::drawing_image().g = last.taken_back;
  } else {
    last.handed = platform::drawing_image().g;
    platform::copy_page(2, 3);
    redraw_map_display();
    last.taken_back = platform::drawing_image().g;
  }
  last.composed = platform::page_drawn_serial(1);
  last.clean = platform::page_drawn_serial(2);
  last.background = platform::page_drawn_serial(3);
}

}  // namespace game
