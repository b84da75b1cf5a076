// The position search among threats: the score gate against the plan on entry, the strict final
// pick, speed mode's nearer spots and its dropped targets, and the spots a trial may not take.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "computer_player/computer_player.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "position_search_fixture.h"
#include "state/game_state.h"

namespace {

using namespace game;

constexpr int kEnemy = 2;

// The search's scene with no units left on the map and the generator at a known state.
class PositionSearchThreatTest : public computer_player_test::PositionSearchTest {
 protected:
  void SetUp() override {
    PositionSearchTest::SetUp();
    units.fill(0);
    speed_mode = 0;
    platform::set_random_state(2024);
  }
  // The ship of the plain search, its plan on entry scoring `entry_score`, its aim not wrapped
  // and no search made yet.
  static void ship_at(float x, float y, float entry_score) {
    PositionSearchTest::ship_at(x, y);
    aim_wrapped = 0;
    plan_score = entry_score;
    searched = 0;
  }
  static void enemy(int kind, float x, float y, float load = 0) {
    units(kEnemy, kind, 0, unit_field::x) = x;
    units(kEnemy, kind, 0, unit_field::y) = y;
    units(kEnemy, kind, 0, unit_field::load) = load;
  }
  // A loaded bomber threatens a ship within its step and strike radius (62) and the cover's
  // slack of 2.
  static constexpr float kBomberCover = 64;
  static void bomber(float x, float y) { enemy(kind::bomber, x, y, 4); }
  static float distance(float x1, float y1, float x2, float y2) {
    return static_cast<float>(std::hypot(double{x1} - x2, double{y1} - y2));
  }
};

// The bomber's cover ends 14 pixels west of the ship: beyond it the spots are free and score
// 0, on its side they score -1; the goal lies east, across the threat, and the first spot the
// seed gives lies under the cover.
TEST_F(PositionSearchThreatTest, ThreatenedSpotsAreWeighedAgainstThePlanOnEntry) {
  struct Case {
    const char* what;
    float speed;
    float entry_score;
    bool moves;
  };
  const Case cases[] = {
      {"a free spot beats a plan of -0.5", 0, -0.5f, true},
      {"a free spot only equals a plan of 0", 0, 0, false},
      {"a speed run stops short of the threat", 1, -0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    units.fill(0);
    bomber(150, 100);
    ship_at(100, 100, c.entry_score);
    speed_mode = c.speed;
    platform::set_random_state(1);
    ai_search_position();
    if (!c.moves) {
      EXPECT_EQ(aim_x, 105);
      EXPECT_EQ(aim_y, 100);
      continue;
    }
    EXPECT_EQ(plan_score, 0);
    EXPECT_GT(distance(aim_x, aim_y, 150, 100), kBomberCover) << aim_x << ", " << aim_y;
    EXPECT_LE(distance(aim_x, aim_y, 100, 100), step_length);
  }
}

// An enemy ship 20 pixels east is a target from spots within 16 of it (4 x 1 - 1 = 3) and a
// threat from within 38 (-1); a top-speed step ends without combat, so there it counts only as
// a threat and nothing beats a plan of 0.
TEST_F(PositionSearchThreatTest, ASpeedRunWeighsNoTargets) {
  struct Case {
    float speed;
    bool moves_to_target;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.speed);
    units.fill(0);
    enemy(kind::ship, 120, 100);
    ship_at(100, 100, 0);
    speed_mode = c.speed;
    ai_search_position();
    if (c.moves_to_target) {
      EXPECT_EQ(plan_score, 3);
      EXPECT_LE(distance(aim_x, aim_y, 120, 100), 16);
    } else {
      EXPECT_EQ(aim_x, 105);
      EXPECT_EQ(aim_y, 100);
    }
  }
}

// A top speed of a few hundred-thousandths of a pixel leaves the spots a few single-precision
// steps apart, and spots side by side come out equally near the goal due south. Of those the
// first one drawn stays the pick.
TEST_F(PositionSearchThreatTest, InSpeedModeOnlyAStrictlyNearerSpotReplacesTheBest) {
  constexpr uint32_t kSeed = 777;
  constexpr float kStep = 3e-5f;
  constexpr float kX = 100, kY = 60, kGoalY = 160;
  kind_top_speed(kind::ship) = kStep;
  struct Spot {
    float x, y, length;
  };
  std::vector<Spot> spots;
  platform::set_random_state(kSeed);
  while (spots.size() < 1000) {
    const float vx = static_cast<float>(platform::generate_random() * 2 * kStep - kStep);
    const float vy = static_cast<float>(platform::generate_random() * 2 * kStep - kStep);
    delta_x = vx;
    delta_y = vy;
    compute_vector_length();
    if (vector_len > kStep) continue;
    const float x = kX + vx, y = kY + vy;
    delta_x = static_cast<float>(double{kX} - x);
    delta_y = static_cast<float>(double{kGoalY} - y);
    compute_vector_length();
    spots.push_back({x, y, vector_len});
  }
  const Spot* first_nearest = &spots.front();
  const Spot* last_nearest = first_nearest;
  for (const Spot& s : spots) {
    if (s.length < first_nearest->length) first_nearest = last_nearest = &s;
    if (s.length == first_nearest->length) last_nearest = &s;
  }
  ASSERT_TRUE(first_nearest->x != last_nearest->x || first_nearest->y != last_nearest->y)
      << "the case needs equally near spots apart";

  platform::set_random_state(kSeed);
  ship_at(kX, kY, -1);
  goal_y = kGoalY;
  goal_x = kX;
  speed_mode = 1;
  ai_search_position();
  EXPECT_EQ(aim_x, first_nearest->x);
  EXPECT_EQ(aim_y, first_nearest->y);
  EXPECT_EQ(best_goal_distance, first_nearest->length);
}

// A strip of land 3 pixels wide lies between the ship and an enemy ship beyond it. An aim that
// the last step left wrapped must not let the trials skip the walk of their paths.
TEST_F(PositionSearchThreatTest, EveryTrialWalksItsPathWhateverTheAimOnEntry) {
  platform::select_pages(3, 0);
  platform::draw_line(111, 50, 113, 150, 8, platform::LineKind::FilledBox);
  work_on_page0();
  enemy(kind::ship, 128, 100);
  ship_at(100, 100, -0.5f);
  aim_wrapped = 1;
  ai_search_position();
  EXPECT_LT(aim_x, 111);
  EXPECT_EQ(plan_score, 0);  // a free spot west of the strip, out of the enemy's reach
  EXPECT_EQ(aim_wrapped, 0);
}

// At the west edge every spot on the map lies under the bomber's cover; only spots off the map
// are free, and none may be taken.
TEST_F(PositionSearchThreatTest, ASpotOffTheMapIsRejectedThoughItWouldScoreBest) {
  bomber(58, 100);
  ship_at(8, 100, -0.5f);
  ai_search_position();
  EXPECT_EQ(aim_x, 13);
  EXPECT_EQ(aim_y, 100);
}

}  // namespace
