// What the map shows under one point: the terrain colour of the current view's background.
#include "display/ground_probes.h"

#include "display/pages.h"
#include "platform/draw.h"
#include "state/game_state.h"

namespace game {

namespace {

// Page 3 holds nothing but terrain inside the map viewport, so cities, units and pointer marks
// drawn on the other pages never change the answer.
float read_background(float x, float y) {
  work_on_page3();
  const float colour = static_cast<float>(platform::read_pixel(x, y));
  work_on_page0();
  return colour;
}

}  // namespace

void read_ground_color_at_aim() {
  aim_color = read_background(aim_x, aim_y);
}

void read_ground_color_at_unit() {
  ground_color = read_background(acting_x, acting_y);
}

void read_ground_color_at_candidate() {
  candidate_color = read_background(sel_x, sel_y);
}

}  // namespace game
