// Drawing the chosen world on the drawing page: the built-in outline or a random world.
#include "platform/format.h"
#include "platform/graphics_macro.h"
#include "setup/map_choice.h"
#include "state/game_state.h"

namespace game {

void draw_map_outline() {
  // Scale and start point go in front of the outline, whose moves are all relative.
  map_draw_prefix = "S" + platform::format_single(map_scale) + "Bm" +
                    platform::format_single(map_origin_x) + "," +
                    platform::format_single(map_origin_y);
  if (map_choice == 1) {
    generate_random_world();
    return;
  }
  platform::draw_graphics_macro(map_draw_prefix + world_map_macro);
}

}  // namespace game
