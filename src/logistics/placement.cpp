// The placement searches near a city: random tries, bounded, then a fixed scan of the square.
#include "logistics/placement.h"

#include <algorithm>

#include "display/ground_probes.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

// Terrain colours of the map pages.
constexpr int kSea = 1;
constexpr int kLand = 8;

// On every world the game makes, a square with its colour in it is hit long before this: the
// activation's land search, the slowest, ends within 639 tries on a random world.
constexpr int kRandomTries = 1000;

// The map viewport, outside which every probe answers -1.
constexpr int kMapLeft = 1;
constexpr int kMapRight = 638;
constexpr int kMapTop = 1;
constexpr int kMapBottom = 350;

// Farther than any map pixel lies from any centre the searches are given.
constexpr int kFar = 1000;

// Whole-pixel offsets from a search's centre: dx from left to right, dy from top to bottom.
struct Square {
  int left, right, top, bottom;
};

int clamp_offset(Real v) {
  if (!(v > -kFar)) return -kFar;
  if (!(v < kFar)) return kFar;
  return static_cast<int>(v);
}

// The offsets that reach the viewport from (cx, cy), one pixel more on each side for the
// rounding of a fractional centre.
Square whole_viewport(Real cx, Real cy) {
  return {clamp_offset(platform::floor(kMapLeft - cx) - 1),
          clamp_offset(-platform::floor(cx - kMapRight) + 1),
          clamp_offset(platform::floor(kMapTop - cy) - 1),
          clamp_offset(-platform::floor(cy - kMapBottom) + 1)};
}

bool in_range(int d, int low, int high) {
  return d >= low && d <= high;
}

// The last resort: every offset of the square, nearest the centre first (ring by ring, each
// ring row by row from the top), until `fits` takes one.
template <class Fits>
Spot scan_square(const Square& square, Fits fits) {
  const int reach = std::max({-square.left, square.right, -square.top, square.bottom, 0});
  for (int d = 0; d <= reach; ++d) {
    platform::handle_pending_events();
    for (int dy = std::max(-d, square.top); dy <= std::min(d, square.bottom); ++dy) {
      if (dy == -d || dy == d) {
        for (int dx = std::max(-d, square.left); dx <= std::min(d, square.right); ++dx) {
          if (fits(dx, dy)) return Spot::Found;
        }
        continue;
      }
      if (in_range(-d, square.left, square.right) && fits(-d, dy)) return Spot::Found;
      if (in_range(d, square.left, square.right) && fits(d, dy)) return Spot::Found;
    }
  }
  return Spot::None;
}

// The bound every search shares: `try_random` draws one candidate and tells whether it fits;
// after kRandomTries misses the square is scanned with `fits_at`.
template <class TryRandom, class FitsAt>
Spot bounded_search(TryRandom try_random, const Square& square, FitsAt fits_at) {
  for (int tries = 0; tries < kRandomTries; ++tries) {
    platform::handle_pending_events();
    if (try_random()) return Spot::Found;
  }
  return scan_square(square, fits_at);
}

Real draw() {
  return platform::generate_random();
}

// Production reads the clean map on its drawing page.
bool point_is(int colour) {
  return platform::read_pixel(point_x, point_y) == colour;
}

// Activation reads the background of the view, which its view reset made the whole map.
bool candidate_is(int colour) {
  read_ground_color_at_candidate();
  return candidate_color == static_cast<float>(colour);
}

}  // namespace

Spot place_near_city_on_land() {
  probe_dist = is_kind(acting_kind, kind::icbm) ? 14 : 4;
  const int h = static_cast<int>(probe_dist);
  const Real width = 2 * h + 1;
  return bounded_search(
      [&] {
        // The offset is floored whole before the city's position is added.
        point_x = static_cast<float>(platform::floor(draw() * width - h) + acting_x);
        point_y = static_cast<float>(platform::floor(draw() * width - h) + acting_y);
        return point_is(kLand);
      },
      Square{-h, h, -h, h},
      [](int dx, int dy) {
        point_x = static_cast<float>(Real{acting_x} + dx);
        point_y = static_cast<float>(Real{acting_y} + dy);
        return point_is(kLand);
      });
}

Spot place_near_city_at_sea() {
  return bounded_search(
      [] {
        const Real side = placement_spread;
        point_x = static_cast<float>(acting_x + draw() * side - side / 2);
        point_y = static_cast<float>(acting_y + draw() * side - side / 2);
        if (point_is(kSea)) return true;
        placement_spread = static_cast<float>(side + 1);
        return false;
      },
      whole_viewport(acting_x, acting_y),
      [](int dx, int dy) {
        point_x = static_cast<float>(Real{acting_x} + dx);
        point_y = static_cast<float>(Real{acting_y} + dy);
        return point_is(kSea);
      });
}

Spot place_near_base_on_land() {
  // Offsets from -3 up to 4, so the pixels tested run from the base minus 3 to the base plus 4.
  return bounded_search(
      [] {
        sel_x = static_cast<float>((draw() * 7 + sel_dx) - 3);
        sel_y = static_cast<float>((draw() * 7 + sel_dy) - 3);
        return candidate_is(kLand);
      },
      Square{-3, 4, -3, 4},
      [](int dx, int dy) {
        sel_x = static_cast<float>(Real{sel_dx} + dx);
        sel_y = static_cast<float>(Real{sel_dy} + dy);
        return candidate_is(kLand);
      });
}

Spot place_near_base_at_sea() {
  // Every placement starts from the small square, whatever an earlier search left.
  placement_spread = 6;
  return bounded_search(
      [] {
        const Real side = placement_spread;
        sel_x = static_cast<float>((draw() * side + sel_dx) - side / 2);
        sel_y = static_cast<float>((draw() * side + sel_dy) - side / 2);
        if (candidate_is(kSea)) return true;
        placement_spread = static_cast<float>(side + 1);
        return false;
      },
      whole_viewport(sel_dx, sel_dy),
      [](int dx, int dy) {
        sel_x = static_cast<float>(Real{sel_dx} + dx);
        sel_y = static_cast<float>(Real{sel_dy} + dy);
        return candidate_is(kSea);
      });
}

}  // namespace game
