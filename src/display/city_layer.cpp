// The city layer: every city with the kind it has on order and the order's progress.
#include "display/city_layer.h"

#include "display/number_glyphs.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

namespace {

void draw_city() {
  const float c = victim_number;
  victim_empire = cities(c, city_field::owner);
  point_x = cities(c, city_field::x);
  point_y = cities(c, city_field::y);
  order_progress = cities(c, city_field::progress);
  order_required = cities(c, city_field::required);
  victim_kind = cities(c, city_field::order_kind);
  platform::plot_pixel(point_x, point_y, platform::to_integer(empire_color(victim_empire)));
  // A city shows its order as the unit will be made: a fighter-bomber with 2 bombs, a bomber
  // with 4.
  probe_number = 0;
  if (victim_kind == kind::fighter_bomber) probe_number = 2;
  if (victim_kind == kind::bomber) probe_number = 4;
  platform::draw_graphics_macro(cross_shape);
  if (victim_empire > 0) {
    platform::draw_graphics_macro("Ta0s4" + kind_shape(victim_kind, probe_number));
  }
  if (order_required > 0) {
    try_count = static_cast<float>(
        platform::int_divide(platform::Real(order_progress) * 100, order_required));
    draw_number_glyphs();
  }
}

}  // namespace

void redraw_city_layer() {
  platform::copy_page(3, 1);
  work_on_page1();
  platform::draw_graphics_macro("Ta0");
  const float last = city_count;
  for (victim_number = 1; victim_number <= last; victim_number = victim_number + 1) draw_city();
  platform::copy_page(1, 0);
  work_on_page0();
}

}  // namespace game
