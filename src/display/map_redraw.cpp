// The map picture: every city and unit over the background of the current view.
#include "display/map_redraw.h"

#include <string>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

constexpr float kLongestTrack = 240;
constexpr float kTailLength = 20;
constexpr int kArmyTrackColor = 16;
constexpr int kSeaTrackColor = 17;
constexpr int kAirTrackColor = 18;
constexpr int kMissileTrackColor = 19;
constexpr int kDottedStyle = 21845;

// The length of (dx, dy): the sum of squares goes to the root in double precision.
float root_of_squares(Real dx, Real dy) {
  const Real sum = platform::compute_power(dx, 2) + platform::compute_power(dy, 2);
  return static_cast<float>(platform::compute_square_root(static_cast<double>(sum)));
}

void draw_cities() {
  const float last = city_count;
  for (victim_number = 1; victim_number <= last; victim_number = victim_number + 1) {
    victim_empire = cities(victim_number, city_field::owner);
    point_x = cities(victim_number, city_field::x);
    point_y = cities(victim_number, city_field::y);
    platform::plot_pixel(point_x, point_y, platform::to_integer(empire_color(victim_empire)));
    platform::draw_graphics_macro("Ta0" + cross_shape);
    // An owned city gets a second cross of twice the size around the same point.
    if (victim_empire > 0) platform::draw_graphics_macro("s8" + cross_shape + "s4");
  }
}

// The line from where the unit's move began to where it stands, and a launched missile's tail.
void draw_unit_track() {
  // The straight distance, without the world's wrap-around.
  probe_dist = root_of_squares(Real(acting_start_x) - point_x, Real(acting_start_y) - point_y);
  if (probe_dist > kLongestTrack) return;
  const float k = victim_kind;
  if (k == kind::army) {
    platform::draw_line(acting_start_x, acting_start_y, point_x, point_y, kArmyTrackColor);
  }
  if (is_sea_kind(k)) {
    platform::draw_line(acting_start_x, acting_start_y, point_x, point_y, kSeaTrackColor,
                        platform::LineKind::Line, kDottedStyle);
  }
  if (is_aircraft_kind(k)) {
    platform::draw_line(acting_start_x, acting_start_y, point_x, point_y, kAirTrackColor);
  }
  if (k == kind::icbm) {
    platform::draw_line(acting_start_x, acting_start_y, point_x, point_y, kMissileTrackColor);
  }
  if (k != kind::icbm) return;
  if (guard_flag == 1 || units(victim_empire, kind::icbm, victim_number, unit_field::target_x) == 0)
    return;
  dir_x = acting_start_x - point_x;
  dir_y = acting_start_y - point_y;
  dir_length = root_of_squares(dir_x, dir_y);
  // A missile standing on its start has no direction: 0/0 gives NaN and the line draws nothing.
  delta_x = static_cast<float>(point_x + (Real(dir_x) * kTailLength) / dir_length);
  delta_y = static_cast<float>(point_y + (Real(dir_y) * kTailLength) / dir_length);
  platform::draw_line(delta_x, delta_y, point_x, point_y,
                      platform::to_integer(empire_color(victim_empire)));
}

// While the overlay is on, a launched missile's target gets a ring in its owner's dark shade.
void draw_icbm_target_ring() {
  if (victim_kind != kind::icbm || msr_on == 0) return;
  point_x = units(victim_empire, victim_kind, victim_number, unit_field::target_x);
  point_y = units(victim_empire, victim_kind, victim_number, unit_field::target_y);
  if (point_x <= 0) return;
  platform::plot_pixel(point_x, point_y,
                       platform::to_integer(Real(empire_color(victim_empire)) - 8));
  platform::draw_graphics_macro(ring_shape);
}

void draw_unit_slot() {
  if (victim_empire == selected_empire && victim_kind == selected_kind &&
      victim_number == selected_number) {
    return;
  }
  const float e = victim_empire, k = victim_kind, n = victim_number;
  // Only aircraft show their heading.
  if (is_drawn_unturned(k)) units(e, k, n, unit_field::heading) = 0;
  victim_heading = units(e, k, n, unit_field::heading);
  point_x = units(e, k, n, unit_field::x);
  if (point_x == 0) return;
  point_y = units(e, k, n, unit_field::y);
  last_army_number = units(e, k, n, unit_field::load);
  guard_flag = units(e, k, n, unit_field::guard);
  acting_start_x = units(e, k, n, unit_field::start_x);
  acting_start_y = units(e, k, n, unit_field::start_y);
  victim_carrier_kind = units(e, k, n, unit_field::carrier_kind);
  // A carried unit rides hidden inside its carrier's symbol.
  if (victim_carrier_kind > 0) return;
  draw_unit_track();
  // A unit on guard shows in its empire's dark shade.
  platform::plot_pixel(point_x, point_y,
                       platform::to_integer(Real(empire_color(e)) - Real(8) * guard_flag));
  platform::draw_graphics_macro("ta" + platform::format_single(victim_heading) +
                                kind_shape(k, last_army_number) + "ta0");
  draw_icbm_target_ring();
}

void draw_units() {
  const float last_empire = empire_count;
  for (victim_empire = 1; victim_empire <= last_empire; victim_empire = victim_empire + 1) {
    for (victim_kind = kind::army; victim_kind <= kind::last_slot; victim_kind = victim_kind + 1) {
      const float last_number = max_unit_number;
      for (victim_number = 0; victim_number <= last_number; victim_number = victim_number + 1) {
        draw_unit_slot();
      }
    }
  }
}

}  // namespace

void redraw_map_display() {
  platform::copy_page(3, 1);
  work_on_page1();
  draw_cities();
  draw_units();
  platform::copy_page(1, 0);
  work_on_page0();
}

}  // namespace game
