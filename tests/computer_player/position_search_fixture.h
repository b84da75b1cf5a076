// The scene of a computer ship's position search: the game's tables, no cities placed, and
// empire 1 acting in a computer turn.
#pragma once

#include "display/map_fixture.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace computer_player_test {

class PositionSearchTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::init_tables();
    game::cities.fill(0);  // no stored positions: each test places its own cities
    game::empire_count = 2;
    game::city_count = 30;
    game::acting_empire = 1;
    game::empire_name(1) = "Red.";
    game::ai_turn = 1;
    game::aggression = 4;
  }
  // A ship on open sea, with the plan on entry that the approach leaves: a short aim east and
  // a goal 100 pixels east.
  static void ship_at(float x, float y) {
    game::acting_kind = game::kind::ship;
    game::acting_x = x;
    game::acting_y = y;
    game::blocking_color = 8;
    game::aim_x = x + 5;
    game::aim_y = y;
    game::goal_x = x + 100;
    game::goal_y = y;
    game::plan_score = -10;
    game::threat_count = 0;
  }
};

}  // namespace computer_player_test
