// A computer unit's approach to its target: the far and near steps, their retries and their
// bounds, and the goal they head for.
#include <gtest/gtest.h>

#include "approach_fixture.h"
#include "computer_player/computer_player.h"
#include "state/game_state.h"

namespace {

using namespace game;
using computer_player_test::ApproachTest;

// Runs ai_move_to_target on scenes whose steps can be worked out by hand, mostly along a single
// row of the map. A scene calls act for the unit, then target_city or target_army_at, since the
// approach reads both from the shared game state. The target's cost picks the far or the near
// approach, and the outcome is read from speed_mode, step_length, the aim and ai_moved. Loops over
// cases call SetUp again so that no case inherits the state of the one before.
TEST_F(ApproachTest, AFarTargetIsApproachedAtTopSpeedCutShortOfIt) {
  const struct {
    // A cut step is the cost less 33: 37 gives 4 and the aim 250 + 4 = 254. At cost 72 the army
    // takes its full 40, not 39. A step that ends on the blocking colour grows a pixel at a time
    // until it lands clear.
    const char* what;
    float kind, x, cost;
    float step, aim_x;
  } cases[] = {
      {"army, cost 37: cut to 4", kind::army, 250, 37, 4, 254},
      {"army, cost 50: cut to 17", kind::army, 250, 50, 17, 267},
      {"army, cost 71: cut to 38", kind::army, 250, 71, 38, 288},
      {"army, cost 72: top speed", kind::army, 250, 72, 40, 290},
      {"army at sea, cost 50: 17 and 18 land on sea, 19 ashore", kind::army, 181, 50, 19, 200},
      {"sub, cost 47: cut to 14", kind::sub, 100, 47, 14, 114},
      {"sub, cost 77: top speed", kind::sub, 100, 77, 45, 145},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    act(c.kind, c.x, 140);
    // The city is 350 pixels from the army at x 250 while the costs are far smaller, so the
    // expected steps can only come from the cost.
    target_city(600, 140, c.cost);

    ai_move_to_target();

    EXPECT_EQ(speed_mode, 1);
    EXPECT_EQ(step_length, c.step);
    EXPECT_EQ(aim_x, c.aim_x);
    EXPECT_EQ(aim_y, 140);
    EXPECT_EQ(ai_moved, 1);
    EXPECT_EQ(mouse_left, 1);
  }
}

TEST_F(ApproachTest, AFarStepThatStaysBlockedUpToTopSpeedHolds) {
  const struct {
    const char* what;
    float kind, x, cost;
  } cases[] = {
      {"army at sea, cost 40: steps 7 to 40 all at sea", kind::army, 150, 40},
      {"ship at the shore, inland target, cost 65", kind::ship, 195, 65},
      {"ship at the shore, inland target, cost 100", kind::ship, 195, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    act(c.kind, c.x, 140);
    target_city(260, 140, c.cost);
    empire_name(2) = "Red.";
    // The mark of 99 would be overwritten if the approach rated a spot, so its survival shows that
    // none was rated.
    aggression = 99;

    ai_move_to_target();

    EXPECT_EQ(step_length, 40) << "never longer than top speed";
    EXPECT_EQ(ai_moved, 0);
    EXPECT_EQ(speed_mode, 0);
    EXPECT_EQ(aim_x, c.x);
    EXPECT_EQ(aim_y, 140);
    EXPECT_EQ(aggression, 99) << "a hold rates nothing";
    expect_no_nan();
  }
}

TEST_F(ApproachTest, ANearTargetIsMetAtTheContactRadius) {
  // The step is the distance less 16 for a city and less 17 for an army: 40 gives 24 and 23. An
  // army at 16.5 gives -0.5, a step backwards, but at 16 the unit stays where it is.
  const struct {
    const char* what;
    float kind, target_kind, distance;
    float aim_x;
  } cases[] = {
      {"ship, city 40 away", kind::ship, 0, 40, 124},
      {"ship, army 40 away", kind::ship, 1, 40, 123},
      {"ship, city 16 away: stays", kind::ship, 0, 16, 100},
      {"ship, army 16 away: stays", kind::ship, 1, 16, 100},
      {"ship, city 16.5 away", kind::ship, 0, 16.5f, 100.5f},
      {"ship, army 16.5 away: half a pixel back", kind::ship, 1, 16.5f, 99.5f},
      {"sub, cost 46 is still near", kind::sub, 0, 46, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    act(c.kind, 100, 100);
    // A sub is still near at cost 46 and far from 47, so this is the last near value.
    const float cost = c.kind == kind::sub ? 46 : 20;
    if (c.target_kind == 0) {
      target_city(100 + c.distance, 100, cost);
    } else {
      target_army_at(100 + c.distance, 100, cost);
    }

    ai_move_to_target();

    EXPECT_EQ(speed_mode, 0);
    EXPECT_EQ(aim_x, c.aim_x);
    EXPECT_EQ(aim_y, 100);
    EXPECT_EQ(ai_moved, 1);
    EXPECT_EQ(mouse_left, 1);
    EXPECT_EQ(goal_x, 100 + c.distance);
  }
}

TEST_F(ApproachTest, ABlockedNearStepComesBackAPixelATry) {
  // A ship 60 pixels short of a city inland: 44 to 30 pixels end on land, 29 at sea.
  act(kind::ship, 170, 140);
  target_city(230, 140, 30);
  ai_move_to_target();
  EXPECT_EQ(aim_x, 199);
  EXPECT_EQ(step_length, 29);
  // The first try is 60 - 16 = 44, and the slack counts the 15 pixels given up to reach 29.
  EXPECT_EQ(approach_slack, 15);
  EXPECT_EQ(ai_moved, 1);
}

TEST_F(ApproachTest, ANearStepThatCannotLeaveTheBlockingColourHolds) {
  const struct {
    const char* what;
    float distance;
  } cases[] = {
      {"an army at sea 10 pixels from its target", 10},
      {"an army at sea on its target", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    act(kind::army, 150, 60);
    // The cost equals the distance, which keeps the approach near. At distance 0 the direction has
    // no length to divide by, hence the check for NaN.
    target_city(150 + c.distance, 60, c.distance);

    ai_move_to_target();

    EXPECT_EQ(ai_moved, 0);
    EXPECT_EQ(speed_mode, 0);
    EXPECT_EQ(aim_x, 150);
    EXPECT_EQ(aim_y, 60);
    expect_no_nan();
  }
}

TEST_F(ApproachTest, AGoalOnTheUnitItselfIsAStepOfNothing) {
  act(kind::ship, 150, 60);
  target_army_at(150, 60, 0);
  ai_move_to_target();
  EXPECT_EQ(vector_len, 0);
  EXPECT_EQ(dir_x, 0);
  EXPECT_EQ(dir_y, 0);
  EXPECT_EQ(aim_x, 150);
  EXPECT_EQ(aim_y, 60);
  // A step of nothing counts as a move here because the ship already stands on sea, which it may
  // enter; an army at sea would hold.
  EXPECT_EQ(ai_moved, 1);
  expect_no_nan();
}

TEST_F(ApproachTest, ACityTargetHeadsForTheCityAndAnArmyTargetForItsGoal) {
  act(kind::army, 250, 140);
  target_city(270, 150, 20);
  goal_x = 1, goal_y = 2;  // a coast point the rating may have left
  ai_move_to_target();
  EXPECT_EQ(goal_x, 270);
  EXPECT_EQ(goal_y, 150);
  EXPECT_EQ(city_index, 9);

  SetUp();
  act(kind::army, 250, 140);
  target_army_at(270, 150, 20);
  // Stale values that an army target must neither head for nor, in the case of city_index, change.
  city_index = 4, point_x = 7, point_y = 8;
  ai_move_to_target();
  EXPECT_EQ(goal_x, 270);
  EXPECT_EQ(goal_y, 150);
  EXPECT_EQ(city_index, 4);
  EXPECT_EQ(delta_x, 20);
  EXPECT_EQ(delta_y, 10);
}

TEST_F(ApproachTest, TheDistanceIsMeasuredWithoutTheWorldsWrap) {
  act(kind::ship, 630, 60);
  target_city(10, 60, 10);
  ai_move_to_target();
  // 10 - 630 = -620, although the way across the seam is only about 20 pixels.
  EXPECT_EQ(delta_x, -620);
  EXPECT_EQ(vector_len, 620);
}

TEST_F(ApproachTest, TheApproachDrawsOnTheVisiblePage) {
  work_on_page5_show5();
  act(kind::ship, 100, 100);
  target_city(140, 100, 20);
  ai_move_to_target();
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

}  // namespace
