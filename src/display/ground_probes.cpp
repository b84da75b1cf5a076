// What the map shows under one point: the terrain colour of the current view's background.
#include "display/ground_probes.h"

#include "display/pages.h"
#include "platform/coordinates.h"
#include "platform/draw.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kMapColumns = 640;  // terrain columns 0..639 hold the map and its frame
constexpr int kMapRows = 352;     // terrain rows 0..351

// The whole-map view's colour at (x, y): its pixels are the terrain copy, rounded as a read of
// the page rounds, and nothing lies beyond the map.
float whole_map_color(double x, double y) {
  int column = 0, row = 0;
  if (!platform::to_pixel(x, column) || !platform::to_pixel(y, row)) return -1;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return -1;
  return terrain(column, row);
}

}  // namespace

// Page 3 holds nothing but terrain inside the map viewport, so cities, units and pointer marks
// drawn on the other pages never change the answer. Inside the viewport a page never reads -1;
// the whole-map view reads -1 just where the terrain copy holds it, so only a point beyond a
// zoomed window takes the copy's colour in place of the -1.
float ground_color_at(double x, double y) {
  work_on_page3();
  const int colour = platform::read_pixel(x, y);
  if (colour != -1) return static_cast<float>(colour);
  return whole_map_color(x, y);
}

void read_ground_color_at_aim() {
  aim_color = ground_color_at(aim_x, aim_y);
  work_on_page0();
}

void read_ground_color_at_unit() {
  ground_color = ground_color_at(acting_x, acting_y);
  work_on_page0();
}

void read_ground_color_at_candidate() {
  candidate_color = ground_color_at(sel_x, sel_y);
  work_on_page0();
}

}  // namespace game
