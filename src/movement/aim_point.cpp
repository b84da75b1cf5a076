// The aim point of a step: the unit's position plus the step, carried over the poles and the
// map's east and west edges.
#include <algorithm>

#include "movement/aim_pointer.h"
#include "movement/aiming.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "state/input_state.h"
#include "state/units.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

// A step over a pole comes back down on the far side of the world, half a width round.
constexpr float kHalfWorld = 320;
constexpr float kNorthPole = 1;                 // row 0 already lies beyond it
constexpr float kSouthPole = 350;               // row 350 is still on the map
constexpr float kSouthMirror = 2 * kSouthPole;  // row 351 comes back as 349
// The edges fold by 635 and 637, not a whole width; the commit folds the rest.
constexpr float kEastEdge = 637;
constexpr float kEastFold = 635;
constexpr float kWestMargin = 2;
constexpr float kWestFold = 637;

}  // namespace

void poll_pointer_and_aim() {
  poll_pointer();
  platform::handle_pending_events();
  set_aim_point();
}

void set_aim_point() {
  aim_x = static_cast<float>(static_cast<Real>(acting_x) + velocity_x);
  aim_y = static_cast<float>(static_cast<Real>(acting_y) + velocity_y);
  pole_crossed = 0;
  aim_wrapped = 0;
  if (aim_y < kNorthPole) {
    aim_y = -aim_y;
    aim_x = aim_x + kHalfWorld;
    pole_crossed = 1;
    aim_wrapped = 1;
  }
  if (aim_y > kSouthPole) {
    aim_y = kSouthMirror - aim_y;
    aim_x = aim_x + kHalfWorld;
    pole_crossed = 1;
    aim_wrapped = 1;
  }
  if (aim_x > kEastEdge) {
    aim_x = aim_x - kEastFold;
    aim_wrapped = 1;
  }
  // The west fold belongs to the map's edge. A zoom window centred well inside the map has its
  // left edge there too, but a long westward step inside it must not be thrown a world east,
  // out of the window, where its path would go unwalked; a window reaching past the west edge
  // keeps its own bound, and the commit folds what lies west of the map.
  if (aim_x < std::min(view_left, 0.0f) + kWestMargin) {
    aim_x = aim_x + kWestFold;
    aim_wrapped = 1;
  }
  check_path();
  draw_aim_pointer();
}

}  // namespace game
