// The acting unit while its player steers it, over a fresh map with the aim pointer.
#include "display/acting_unit_redraw.h"

#include "combat/threat_rings.h"
#include "display/map_redraw.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

void redraw_acting_unit() {
  acting_load = units(acting_empire, acting_kind, acting_number, unit_field::load);
  selected_empire = acting_empire;
  selected_kind = acting_kind;
  selected_number = acting_number;
  redraw_map_display();
  selected_empire = 0;
  selected_kind = 0;
  selected_number = 0;

  work_on_page1();
  const int colour = static_cast<int>(platform::to_integer(empire_color(acting_empire)));
  platform::plot_pixel(aim_x, aim_y, colour);
  platform::draw_graphics_macro(pointer_shape);
  if (show_reach != 0 && speed_mode == 0) {
    platform::draw_circle(aim_x, aim_y, kind_radius(acting_kind), colour);
  }
  work_on_page0();
  platform::copy_page(1, 0);

  // The unit blinks on every pass: its plain shape in black, then its load's shape in colour.
  platform::plot_pixel(acting_x, acting_y, 0);
  platform::draw_graphics_macro(kind_shape(acting_kind, 0));
  wait_delay_units(0.04);
  if (is_drawn_unturned(acting_kind)) acting_heading = 0;
  platform::plot_pixel(acting_x, acting_y, colour);
  platform::draw_graphics_macro("ta" + platform::format_single(acting_heading) +
                                kind_shape(acting_kind, acting_load));
  if (msr_on == 1) draw_threat_rings();
  wait_delay_units(0.01);
}

}  // namespace game
