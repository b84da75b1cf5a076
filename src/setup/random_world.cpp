// The random world: thirty jagged islands on an open sea, and the cities placed on their land.
#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "setup/map_choice.h"
#include "state/game_state.h"

namespace game {
namespace {

using platform::Real;

constexpr float kSea = 1;
constexpr float kLand = 8;
// No two city slots closer than this, in map pixels.
constexpr float kCitySpacing = 44;

Real draw() {
  return platform::generate_random();
}

// One island: a centre on sea inside the margins its size needs, a 36-sided outline of jagged
// radius around it, filled with land from the centre.
void place_island() {
  for (;;) {
    platform::handle_pending_events();
    acting_x = platform::floor(draw() * 600 + 20);
    acting_y = platform::floor(draw() * 300 + 10);
    const Real u = draw();
    const Real v = draw();
    island_size = platform::floor(u * v * 180) + 20;
    probe_dist = island_size / 2;
    if (acting_x > world_width - probe_dist - 20 || acting_x < probe_dist + 20 ||
        acting_y > world_height - probe_dist - 20 || acting_y < probe_dist + 20)
      continue;
    aim_color = platform::read_pixel(acting_x, acting_y);
    if (aim_color == kLand) continue;
    break;
  }
  for (acting_heading = 0; acting_heading <= 360; acting_heading += 10) {
    platform::handle_pending_events();
    dir_x = std::sin(static_cast<Real>(acting_heading) * degree_factor);
    dir_y = std::cos(static_cast<Real>(acting_heading) * degree_factor);
    path_step = probe_dist + draw() * probe_dist / 2 - static_cast<Real>(probe_dist) / 4;
    point_x = acting_x + static_cast<Real>(path_step) * dir_x;
    point_y = acting_y + static_cast<Real>(path_step) * dir_y;
    if (acting_heading == 0) {
      vertex_x = point_x;
      vertex_y = point_y;
      probe_x = point_x;
      probe_y = point_y;
    }
    // The last pass closes the outline on its first vertex; its draw is still taken.
    if (acting_heading == 360) {
      point_x = probe_x;
      point_y = probe_y;
    }
    platform::draw_line(vertex_x, vertex_y, point_x, point_y, kLand);
    vertex_x = point_x;
    vertex_y = point_y;
  }
  platform::plot_pixel(acting_x, acting_y, 15);
  platform::draw_graphics_macro("P8,8");
}

}  // namespace

void check_city_spacing() {
  carry_result = 1;
  const float last = city_count;
  for (placement_spread = 1; placement_spread <= last; ++placement_spread) {
    platform::handle_pending_events();
    if (placement_spread == acting_number) continue;
    world_width = cities(placement_spread, city_field::x);
    world_height = cities(placement_spread, city_field::y);
    city_spacing = platform::compute_square_root(
        platform::compute_power(static_cast<Real>(acting_x) - world_width, 2) +
        platform::compute_power(static_cast<Real>(acting_y) - world_height, 2));
    if (city_spacing < kCitySpacing) carry_result = 0;
  }
}

namespace {

// The nearest other slot's distance, for ranking the spots of the scan.
Real nearest_other_slot() {
  Real nearest = INFINITY;
  for (int m = 1; m <= static_cast<int>(city_count); ++m) {
    if (m == acting_number) continue;
    const Real dx = static_cast<Real>(acting_x) - cities(m, city_field::x);
    const Real dy = static_cast<Real>(acting_y) - cities(m, city_field::y);
    nearest = std::fmin(nearest, std::sqrt(dx * dx + dy * dy));
  }
  return nearest;
}

// When the random tries give out (a world with too little land), every point the tries could
// have drawn is visited in order: the first land point that keeps the spacing wins, and failing
// that the land point farthest from its nearest neighbour.
void scan_for_city_spot() {
  Real best = -1;
  float best_x = 20, best_y = 10;
  for (float y = 10; y <= 309; ++y) {
    platform::handle_pending_events();
    for (float x = 20; x <= 619; ++x) {
      acting_x = x;
      acting_y = y;
      aim_color = platform::read_pixel(acting_x, acting_y);
      if (aim_color == kSea) continue;
      const Real nearest = nearest_other_slot();
      if (nearest >= kCitySpacing) {
        check_city_spacing();
        return;
      }
      if (nearest > best) {
        best = nearest;
        best_x = x;
        best_y = y;
      }
    }
  }
  acting_x = best_x;
  acting_y = best_y;
  aim_color = platform::read_pixel(acting_x, acting_y);
  check_city_spacing();
}

void place_city() {
  for (int tries = 0;; ++tries) {
    platform::handle_pending_events();
    if (tries == kCityTryLimit) {
      scan_for_city_spot();
      break;
    }
    acting_x = platform::floor(draw() * 600 + 20);
    acting_y = platform::floor(draw() * 300 + 10);
    aim_color = platform::read_pixel(acting_x, acting_y);
    if (aim_color == kSea) continue;
    check_city_spacing();
    if (carry_result == 0) continue;
    break;
  }
  cities(acting_number, city_field::owner) = 0;
  cities(acting_number, city_field::x) = acting_x;
  cities(acting_number, city_field::y) = acting_y;
}

}  // namespace

void generate_random_world() {
  // One fill from (2, 2) turns the whole blank page into sea.
  platform::draw_graphics_macro(std::string("BM2,2") + "P1,1");
  world_width = 640;
  world_height = 350;
  degree_factor = static_cast<Real>(pi) / 180;
  for (acting_number = 1; acting_number <= 30; ++acting_number) place_island();
  city_count = 30;
  empire_color(0) = 2;
  const float last = city_count;
  for (acting_number = 1; acting_number <= last; ++acting_number) place_city();
}

}  // namespace game
