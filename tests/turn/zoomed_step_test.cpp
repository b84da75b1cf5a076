// A step from a zoomed view: refused or let through exactly as the whole-map view would, however
// far beyond the zoomed window it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "display/zoom.h"
#include "movement/aiming.h"
#include "platform/pages.h"
#include "state/unit_loaders.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

class ZoomedStepTest : public UnitPhaseTest {
 protected:
  // Where the step left the unit, and where the move goes on.
  struct Outcome {
    Next next;
    float x, y;
  };

  // The human's unit at (x, y) steps (0, dy) from the view at `zoom`, the order loop's way: the
  // view built round it, the aim set and its path checked, then the move check; in speed mode
  // the step comes with a left click.
  static Outcome step(int kind, float x, float y, float dy, float zoom, bool speed = false) {
    units.fill(0);
    place(kHuman, kind, 0, x, y);
    acting_empire = kHuman;
    acting_kind = static_cast<float>(kind);
    acting_number = 0;
    blocking_color = is_sea_kind(acting_kind) ? 8 : 1;
    load_acting_unit();
    zoom_level = zoom;
    apply_zoom();
    velocity_x = 0;
    velocity_y = dy;
    speed_mode = speed ? 1 : 0;
    mouse_left = speed ? 1 : 0;
    mouse_right = 0;
    found_carrier_kind = 0;
    carrier_found = 0;
    set_aim_point();
    const Next next = check_and_commit_move();
    return {next, units(kHuman, kind, 0, unit_field::x), units(kHuman, kind, 0, unit_field::y)};
  }

  // Half the zoomed window's height: the rows it shows on each side of the unit.
  static float half_height(float zoom) { return 350 / (zoom + 1); }

  // A sea-unit's blocking colour one pixel high, x 240 to 260 at row y, on the whole-map
  // background and in the world's copy that a zoomed view is built from.
  static void land_strip(int y) {
    for (int x = 240; x <= 260; ++x) {
      platform::screen_page(2).row(y)[x] = 8;
      platform::screen_page(3).row(y)[x] = 8;
      terrain(x, y) = 8;
    }
  }
};

TEST_F(ZoomedStepTest, AStepEndingBeyondTheWindowOnItsBlockingColourIsRefused) {
  // A sub steps north onto the land block's south row, one row beyond the window at zoom 14.
  const Outcome sub = step(kind::sub, 250, 203, -24, 14);
  EXPECT_EQ(sub.next, Next::Orders);
  EXPECT_EQ(sub.x, 250);
  EXPECT_EQ(sub.y, 203);

  // An army's speed run, clicked to an end four rows past the window's edge at zoom 9, out in
  // the sea: the step is refused and the run goes on from the land.
  const Outcome army = step(kind::army, 250, 144, 39, 9, true);
  EXPECT_EQ(army.next, Next::Orders);
  EXPECT_EQ(army.x, 250);
  EXPECT_EQ(army.y, 144);
}

TEST_F(ZoomedStepTest, EveryZoomRefusesExactlyTheStepsTheWholeMapRefuses) {
  constexpr int kStrip = 230;
  land_strip(kStrip);
  // Each step ends at the given row; the unit starts as far from there as the step is long.
  struct Row {
    const char* name;
    int kind;
    float end_y;
    float direction;  // -1 north, 1 south
    bool refused;
  };
  const Row rows[] = {
      {"a ship onto land", kind::ship, 179, -1, true},
      {"a sub onto land", kind::sub, 179, -1, true},
      {"a ship onto the sea", kind::ship, 181, -1, false},
      {"a sub onto the sea", kind::sub, 181, -1, false},
      {"a ship across a strip of land to the sea", kind::ship, kStrip - 1, -1, true},
      {"a sub across a strip of land to the sea", kind::sub, kStrip - 1, -1, true},
      {"an army onto land", kind::army, 179, 1, false},
      {"an army onto the sea", kind::army, 181, 1, true},
  };
  for (const Row& r : rows) {
    for (float zoom : {8.0f, 9.0f, 12.0f, 14.0f}) {
      const float edge = half_height(zoom);
      // One row short of the edge, one row past it (the edge row itself lies outside), and far
      // enough past it that the strip crossed on the way lies outside too.
      for (float length : {std::ceil(edge) - 1, std::floor(edge) + 1, std::floor(edge) + 4}) {
        SCOPED_TRACE(testing::Message() << r.name << ", zoom " << zoom << ", " << length
                                        << " rows with the window " << edge << " high");
        const float from_y = r.end_y - r.direction * length;
        const Outcome whole = step(r.kind, 250, from_y, r.direction * length, 1);
        const Outcome zoomed = step(r.kind, 250, from_y, r.direction * length, zoom);
        EXPECT_EQ(whole.next == Next::Orders, r.refused);
        EXPECT_EQ(zoomed.next, whole.next);
        EXPECT_EQ(zoomed.x, whole.x);
        EXPECT_EQ(zoomed.y, whole.y);
        EXPECT_EQ(zoomed.y, r.refused ? from_y : r.end_y);
      }
    }
  }
}

}  // namespace
