// The aim pointer that closes every aim: the cross-hair or the X mark at the aim point.
#include "movement/aim_pointer.h"

#include "display/ground_probes.h"
#include "platform/draw.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_kinds.h"

namespace game {

namespace {

constexpr float kLandColor = 8;
// The landing mark shows a bomber carrying an army where it could set it down.
constexpr float kAirborneArmyLoad = 5;
constexpr double kLandingMarkRadius = 4;
constexpr double kLandingMarkColor = 10;

// The X mark stands wherever the move check refuses the click. A unit that rides is judged by
// the aim point alone; one that does not, by the aim point and the path to it, unless a carrier
// found there would take it on board. The path's samples fall at whole pixels of distance and
// may stop short of the aim point's own pixel, so the aim point is judged as well. The
// strike-radius circle shows only where a step is allowed and speed mode is off.
void choose_pointer() {
  pointer_shape = cursor_shape;
  show_reach = 0;
  if (acting_carrier_kind == 0) {
    if (carrier_found == 1) {
      // The carrier's circles already mark the spot.
    } else if (path_clear == 0 || aim_allowed == 0) {
      pointer_shape = x_mark_shape;
    } else if (speed_mode == 0) {
      show_reach = 1;
    }
  } else if (acting_carrier_kind > 0) {
    if (speed_mode == 0 && aim_allowed == 1) {
      show_reach = 1;
    } else if (aim_allowed == 0) {
      pointer_shape = x_mark_shape;
    }
  }
}

}  // namespace

void draw_aim_pointer() {
  // The ground under the aim point as the move check will read it, also where the path check
  // took no look (a sea unit's wrapped aim).
  read_ground_color_at_aim();
  aim_allowed = (aim_color == blocking_color) ? 0 : 1;
  choose_pointer();

  platform::plot_pixel(aim_x, aim_y,
                       static_cast<double>(platform::to_integer(empire_color(acting_empire))));
  // A pointer held against the steering limit is drawn at double size, here and in the redraw.
  if (steer_at_limit == 1) pointer_shape = "s8" + pointer_shape + "s4";
  platform::draw_graphics_macro(pointer_shape);

  if (is_kind(acting_kind, kind::bomber) && acting_load == kAirborneArmyLoad) {
    if (aim_color == kLandColor) {
      platform::draw_circle(aim_x, aim_y, kLandingMarkRadius, kLandingMarkColor);
    }
  }
}

}  // namespace game
