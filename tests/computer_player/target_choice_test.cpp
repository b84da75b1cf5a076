// The computer player's target: path costs over land and sea, the reach cut-off, the coast goal
// and the pick between the cheapest city and the cheapest army.
#include <gtest/gtest.h>

#include "computer_player/computer_player.h"
#include "display/map_fixture.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace {

using namespace game;

class TargetChoiceTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    init_tables();
    cities.fill(0);  // no stored positions: each test places its own cities
    empire_count = 3;
    city_count = 30;
    acting_empire = 1;
    best_city_cost = 1000;
    best_army_cost = 1000;
  }
  static void act(int k, float x, float y) {
    acting_kind = static_cast<float>(k);
    acting_x = x;
    acting_y = y;
  }
  static void city(int c, int owner, float x, float y) {
    cities(c, city_field::owner) = static_cast<float>(owner);
    cities(c, city_field::x) = x;
    cities(c, city_field::y) = y;
  }
  static void army(int empire, int number, float x, float y) {
    units(empire, kind::army, number, unit_field::x) = x;
    units(empire, kind::army, number, unit_field::y) = y;
  }
  // Rates one city candidate at (x, y).
  static void rate_city_at(float x, float y) {
    point_x = x;
    point_y = y;
    victim_kind = 0;
    city_index = 7;
    ai_rate_target();
  }
};

TEST_F(TargetChoiceTest, APathCostsOnePerStepAndTheSeaCutsItOffAtTheStrikeRadius) {
  const struct {
    const char* what;
    int kind;
    float from_x, from_y, to_x, to_y;
    float clear, cost;
  } cases[] = {
      {"all land", kind::army, 210, 140, 250, 140, 1, 40},
      {"all land, a fraction short", kind::army, 210, 140, 253, 143.5f, 1, 43},
      {"15.9 px of sea", kind::ship, 50, 50, 65.9f, 50, 1, 15},
      {"16 px of sea", kind::ship, 50, 50, 66, 50, 0, 0},
      {"on the unit", kind::army, 250, 140, 250.5f, 140, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    best_city_cost = 1000;
    act(c.kind, c.from_x, c.from_y);
    rate_city_at(c.to_x, c.to_y);
    EXPECT_EQ(path_clear, c.clear);
    EXPECT_EQ(ai_request, c.cost);
    EXPECT_EQ(best_city_cost, c.clear == 1 ? c.cost : 1000);
  }
}

TEST_F(TargetChoiceTest, TheGoalIsTheFirstSeaStepAfterLand) {
  act(kind::army, 250, 140);
  rate_city_at(310, 140);  // land to x 299, then 11 px of sea
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(ai_request, 60);
  EXPECT_EQ(coast_land_count, 49);
  EXPECT_EQ(goal_x, 300);
  EXPECT_EQ(goal_y, 140);

  // Sea first: the goal is the candidate itself.
  act(kind::ship, 190, 140);
  best_city_cost = 1000;
  rate_city_at(200, 140);
  EXPECT_EQ(coast_land_count, 0);
  EXPECT_EQ(goal_x, 200);
}

TEST_F(TargetChoiceTest, AWalkAcrossTheMapDoesNotWrapAndIsNotCutShort) {
  act(kind::ship, 10, 30);
  rate_city_at(630, 30);
  EXPECT_EQ(path_step, 621);  // 620 samples, each one probed
  EXPECT_EQ(water_count, 620);
  EXPECT_EQ(path_clear, 0);
}

TEST_F(TargetChoiceTest, TheCheapestCandidateWinsTheLaterOnATieAndACityOverAnArmy) {
  act(kind::army, 250, 140);
  city(3, 2, 270, 140);  // 20
  city(5, 0, 230, 140);  // 20, later: wins
  city(6, 1, 251, 140);  // own
  city(8, 3, 0, 0);      // removed
  city(9, 2, 290, 170);  // dearer
  army(2, 4, 250, 160);  // 20: ties the city, which keeps the pick
  army(3, 0, 250, 141);  // 1, empty slot below
  units(3, kind::army, 0, unit_field::x) = 0;
  army(1, 2, 250, 142);  // own
  ai_choose_target();
  EXPECT_EQ(best_city, 5);
  EXPECT_EQ(best_city_cost, 20);
  EXPECT_EQ(best_army_cost, 20);
  EXPECT_EQ(victim_kind, 0);
  EXPECT_EQ(target_cost, 20);

  // A cheaper army takes the pick; one dearer than the best city is never recorded.
  best_city_cost = 1000;
  best_army_cost = 1000;
  army(3, 1, 250, 150);  // 10
  ai_choose_target();
  EXPECT_EQ(victim_kind, kind::army);
  EXPECT_EQ(target_cost, 10);
  EXPECT_EQ(goal_x, 250);
  EXPECT_EQ(goal_y, 150);

  best_city_cost = 1000;
  best_army_cost = 1000;
  units.fill(0);
  army(2, 0, 250, 175);  // 35, dearer than the city at 20
  ai_choose_target();
  EXPECT_EQ(best_army_cost, 1000);
  EXPECT_EQ(victim_kind, 0);
}

TEST_F(TargetChoiceTest, NothingInReachLeavesBothCostsAndTheGoal) {
  act(kind::army, 250, 140);
  goal_x = 250;
  goal_y = 140;
  city(2, 2, 500, 300);  // far across the sea
  ai_choose_target();
  EXPECT_EQ(best_city_cost, 1000);
  EXPECT_EQ(best_army_cost, 1000);
  EXPECT_EQ(target_cost, 1000);
  EXPECT_EQ(goal_x, 250);
}

// A ship 5 pixels off the west edge: a removed city and an empty army slot keep a y there, and
// rated at x 0 they would be the cheapest candidates in reach.
TEST_F(TargetChoiceTest, ARemovedCityAndAnEmptyArmySlotAreNoCandidatesEvenWithinReach) {
  act(kind::ship, 5, 141);
  city(8, 3, 0, 141);   // removed: 4 steps away at x 0
  city(9, 2, 15, 141);  // 10
  army(3, 0, 0, 141);   // an empty slot with a y left
  army(2, 1, 14, 141);  // 9
  ai_choose_target();
  EXPECT_EQ(best_city, 9);
  EXPECT_EQ(best_city_cost, 10);
  EXPECT_EQ(best_army_cost, 9);
  EXPECT_EQ(victim_kind, kind::army);
  EXPECT_EQ(target_cost, 9);
  EXPECT_EQ(goal_x, 14);
}

}  // namespace
