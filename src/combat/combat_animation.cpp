// The combat animation: the shot's rings where it lands and, on a hit, the burst.
#include <string>

#include "combat/destruction.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

// The flash: rings of radius 0 to 1.9 (the radius kept in single precision, the twenty-first
// sum lies just above the limit), then a pause before the outcome shows.
constexpr double kLargestRing = 2;
constexpr float kRingStep = 0.1f;
constexpr platform::Real kFlashPause = 0.2L;
// The burst: 101 rays, each with its own short pause (5 ms at speed 1); a city's rays are
// shorter.
constexpr int kRays = 101;
constexpr platform::Real kRayPause = 0.005L;
constexpr float kUnitRayBound = 16;
constexpr float kCityRayBound = 10;
constexpr float kFullTurn = 360;

void draw_flash(float colour) {
  double radius = 0;
  for (;;) {
    const float ring = static_cast<float>(radius);
    if (radius > kLargestRing) break;
    platform::draw_circle(anim_x, anim_y, ring, colour);
    radius = static_cast<double>(ring) + static_cast<double>(kRingStep);
  }
}

// Each ray goes out from the point and back (the macro's N), its angle drawn before its length.
void draw_burst() {
  blast_size = is_kind(victim_kind, kind::city) ? kCityRayBound : kUnitRayBound;
  platform::plot_pixel(anim_x, anim_y, victim_color);
  const std::string scale = "s" + platform::format_single(zoom_level + 2);
  for (int ray = 0; ray < kRays; ++ray) {
    const float angle = static_cast<float>(
        platform::floor(static_cast<platform::Real>(platform::generate_random()) * kFullTurn));
    ray_length = static_cast<float>(
        platform::floor(static_cast<platform::Real>(platform::generate_random()) * blast_size));
    platform::draw_graphics_macro(scale + "nta" + platform::format_single(angle) + "u" +
                                  platform::format_single(ray_length));
    wait_delay_units(kRayPause);
  }
}

}  // namespace

void animate_combat() {
  const float shooter_colour = empire_color(anim_attacker);
  victim_color = empire_color(anim_victim);
  // Fire at a human empire's units (or at the neutral side) runs at the human players' pace.
  if (empire_name(anim_victim).find('.') == std::string::npos) delay_unit = human_delay;
  draw_flash(shooter_colour);
  wait_delay_units(kFlashPause);
  if (hit == 0) return;
  // The rays set the macro's scale and angle; the map's own symbols are drawn without setting
  // both, so they are put back as they were.
  const platform::GraphicsState& g = platform::drawing_image().g;
  const platform::Real scale = g.macro_scale;
  const platform::Real angle = g.macro_angle;
  draw_burst();
  platform::GraphicsState& after = platform::drawing_image().g;
  after.macro_scale = scale;
  after.macro_angle = angle;
}

}  // namespace game
