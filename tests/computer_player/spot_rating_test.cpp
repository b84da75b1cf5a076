// The rating of the spot a computer unit's approach reached, and when it searches a safer one.
#include <gtest/gtest.h>

#include "computer_player/approach.h"
#include "computer_player/computer_player.h"
#include "display/map_fixture.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace {

using namespace game;

class SpotRatingTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    define_unit_types();
    empire_count = 4;
    city_count = 30;
    for (int e = 1; e <= 4; ++e) empire_name(e) = "Red.";
    ai_turn = 1;
  }

  // Empire `e`'s unit of `kind` at (x, y), its target a city of empire 3 `distance` pixels
  // east, near enough for an ordinary step that ends 16 pixels short of it. A city with nothing
  // on order threatens only what stands next to it.
  void act_near_city(float e, float kind, float x, float y, float distance) {
    acting_empire = e, acting_kind = kind, acting_number = 0;
    acting_x = x, acting_y = y;
    units(e, kind, 0, unit_field::x) = x;
    units(e, kind, 0, unit_field::y) = y;
    blocking_color = is_sea_kind(kind) ? 8 : 1;
    cities(9, city_field::owner) = 3;
    cities(9, city_field::x) = x + distance;
    cities(9, city_field::y) = y;
    best_city = 9, victim_kind = 0;
    target_cost = best_city_cost = 20, best_army_cost = 1000;
  }
};

TEST_F(SpotRatingTest, TheScoreWeighsTargetsByTheEmpiresAggressionAgainstThreats) {
  const struct {
    float empire, speed_mode, gain, threats;
    float aggression, score;
  } cases[] = {
      {1, 0, 2, 1, 4, 7},   // the boldest empire
      {4, 0, 3, 0, 2, 6},   // the most cautious
      {2, 1, 5, 2, 3, -2},  // a top-speed step counts no gain
      {3, 0, 0, 4, 3, -4}, {5, 0, 1, 0, 3, 3}, {2, 1, 0, 0, 3, 0},
  };
  for (const auto& c : cases) {
    acting_empire = c.empire;
    speed_mode = c.speed_mode;
    spot_gain = c.gain;
    threat_count = c.threats;
    score_approach_spot();
    EXPECT_EQ(aggression, c.aggression) << "empire " << c.empire;
    EXPECT_EQ(plan_score, c.score) << "empire " << c.empire;
    EXPECT_EQ(spot_gain, c.speed_mode == 1 ? 0 : c.gain);
  }
}

TEST_F(SpotRatingTest, AnUnthreatenedSpotIsNotSearched) {
  act_near_city(2, kind::army, 250, 140, 40);
  ai_move_to_target();
  EXPECT_EQ(threat_count, 0);
  EXPECT_EQ(searched, 0);
  EXPECT_EQ(aggression, 3);
  EXPECT_EQ(aim_x, 274);
  EXPECT_EQ(ai_moved, 1);
}

TEST_F(SpotRatingTest, ANameBeginningWithADotSkipsTheRating) {
  for (const char* name : {".Pinky ", ".."}) {
    SetUp();
    empire_name(2) = name;
    act_near_city(2, kind::army, 250, 140, 40);
    aggression = plan_score = threat_count = spot_gain = 99;
    ai_move_to_target();
    EXPECT_EQ(aggression, 99) << name;
    EXPECT_EQ(plan_score, 99) << name;
    EXPECT_EQ(threat_count, 99) << name;
    EXPECT_EQ(spot_gain, 99) << name;
    EXPECT_EQ(searched, 0) << name;
    EXPECT_EQ(aim_x, 274) << name;
    EXPECT_EQ(ai_moved, 1) << name;
  }
}

TEST_F(SpotRatingTest, AThreatenedSpotIsSearched) {
  // An enemy army 10 pixels past the aim threatens it (reach 20 + 16 + 2).
  act_near_city(2, kind::army, 250, 140, 40);
  units(3, kind::army, 0, unit_field::x) = 284;
  units(3, kind::army, 0, unit_field::y) = 140;
  ai_move_to_target();
  EXPECT_GT(threat_count, 0);
  EXPECT_EQ(searched, 1);
  EXPECT_EQ(ai_moved, 1);
  EXPECT_EQ(mouse_left, 1);
}

TEST_F(SpotRatingTest, AShipsSpotIsRatedWithItsOwnTargets) {
  // An enemy ship 10 pixels past the ship's aim: one target in its strike radius.
  act_near_city(2, kind::ship, 100, 100, 40);
  units(3, kind::ship, 0, unit_field::x) = 134;
  units(3, kind::ship, 0, unit_field::y) = 100;
  spot_gain = 7;  // an earlier army's count must not stand for the ship's
  searched = 1;   // the enemy ship threatens the spot too; its search is not this test's
  ai_move_to_target();
  EXPECT_EQ(aim_x, 124);
  EXPECT_EQ(spot_gain, 1);
}

}  // namespace
