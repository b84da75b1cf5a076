// The combat animation: the shot's rings, the burst on a hit, its pace and what it leaves.
#include <algorithm>
#include <cmath>

#include "battle_scene.h"
#include "combat/destruction.h"
#include "platform/graphics_macro.h"
#include "platform/pages.h"
#include "platform/random.h"

namespace {

using namespace game;
using combat_test::BattleTest;

class CombatAnimationTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    zoom_level = 1;
    anim_attacker = kRed;
    anim_victim = kOgre;
    anim_x = 400;
    anim_y = 60;
    victim_kind = kind::ship;
  }

  // The farthest pixel of a colour from the point of the shot, in page pixels.
  double reach_of(int colour) const {
    double farthest = -1;
    for (const auto& [x, y] : in_colour(0, colour))
      farthest = std::max(farthest, std::hypot(double(x) - anim_x, double(y) - anim_y));
    return farthest;
  }

  // The state the generator reaches after `draws` numbers from `state`.
  static uint32_t after_draws(uint32_t state, int draws) {
    const uint32_t kept = platform::random_state();
    platform::set_random_state(state);
    for (int i = 0; i < draws; ++i) platform::generate_random();
    const uint32_t out = platform::random_state();
    platform::set_random_state(kept);
    return out;
  }
};

TEST_F(CombatAnimationTest, AMissFlashesTwentyRingsAndDrawsNothingElse) {
  // Ten pixels to a map unit, so that each ring stands apart on the page.
  platform::set_world_coordinates(0, 0, 63.7L, 35);
  const platform::GraphicsState& g = platform::drawing_image().g;
  ASSERT_NEAR(g.scale_x, 10, 1e-4);
  anim_x = 30;
  anim_y = 20;
  const int cx = static_cast<int>(std::lround(30 * g.scale_x + g.offset_x));
  const int cy = static_cast<int>(std::lround(20 * g.scale_y + g.offset_y));
  hit = 0;
  platform::set_random_state(1234);
  const double before = device.now();
  animate_combat();
  EXPECT_NEAR(device.now() - before, 0.2, 1e-6);
  for (int r = 0; r <= 19; ++r) EXPECT_EQ(pixel(0, cx + r, cy), 4) << r;
  EXPECT_NE(pixel(0, cx + 20, cy), 4);  // no ring of radius 2
  EXPECT_EQ(platform::random_state(), 1234u);
  EXPECT_TRUE(in_colour(0, 6).empty());
}

TEST_F(CombatAnimationTest, AtTheWholeMapTheRingsFillASmallDisc) {
  hit = 0;
  animate_combat();
  EXPECT_EQ(in_colour(0, 4).size(), 21u);
  EXPECT_EQ(drawn(0).size(), 21u);
}

TEST_F(CombatAnimationTest, AHitBurstsInTheVictimsColourWithTwoDrawsARay) {
  struct Case {
    float zoom;
    int kind;
    double longest;  // 15 units for a unit, 9 for a city, at (zoom + 2) / 4 pixels a unit
  };
  const Case cases[] = {{1, kind::ship, 11.25}, {1, kind::city, 6.75}, {2, kind::army, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " kind " << c.kind);
    platform::copy_page(3, 0);
    zoom_level = c.zoom;
    victim_kind = c.kind;
    hit = 1;
    platform::set_random_state(4242);
    const double before = device.now();
    animate_combat();
    EXPECT_NEAR(device.now() - before, 0.2 + 101 * 0.005, 1e-6);
    EXPECT_EQ(platform::random_state(), after_draws(4242, 202));
    // Rays end on whole pixels: the longest may round half a pixel outward.
    EXPECT_LE(reach_of(6), c.longest + 0.75);
    EXPECT_GT(reach_of(6), c.longest - 1.5);
    EXPECT_EQ(pixel(0, 400, 60), 6);
  }
}

TEST_F(CombatAnimationTest, TheBurstLeavesTheMacrosScaleAndAngleAsTheyWere) {
  platform::draw_graphics_macro("s8ta30");
  hit = 1;
  zoom_level = 3;
  animate_combat();
  const platform::GraphicsState& g = platform::drawing_image().g;
  EXPECT_EQ(g.macro_scale, 2);
  EXPECT_EQ(g.macro_angle, 30);
}

TEST_F(CombatAnimationTest, FireAtAHumanOrNeutralSideRunsAtTheHumanPace) {
  struct Case {
    float victim;
    const char* name;
    float speed_after;
  };
  const Case cases[] = {
      {kHunk, "HUNK ", 2},
      {0, " Neutral's ", 2},
      {kRed, "Red.", 0.5f},
      {kOgre, ".Pinky ", 0.5f},  // a "." first marks a computer empire too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    empire_name(static_cast<int>(c.victim)) = c.name;
    anim_victim = c.victim;
    human_delay = 2;
    delay_unit = 0.5f;
    hit = 0;
    const double before = device.now();
    animate_combat();
    EXPECT_EQ(delay_unit, c.speed_after);
    EXPECT_NEAR(device.now() - before, 0.2 * c.speed_after, 1e-6);
  }
}

}  // namespace
