// The scene of a computer unit's approach: sea with one land block, empire 2 acting and its
// target set as the target choice leaves it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "computer_player/computer_player.h"
#include "display/map_fixture.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace computer_player_test {

// Sea everywhere but the land block at x 200..299, y 100..179. Empire 2 acts, steering without
// rating its spots (the rating has its own tests); its target is set as the target choice
// leaves it.
class ApproachTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::define_unit_types();
    game::empire_name(2) = ".Pinky ";
    game::empire_count = 2;
    game::city_count = 30;
    game::acting_empire = 2;
    game::ai_turn = 1;
  }

  // Empire 2's unit 0 of `kind` acts from (x, y), kept off the colour its kind may not enter.
  static void act(float kind, float x, float y) {
    game::acting_kind = kind;
    game::acting_number = 0;
    game::acting_x = x, game::acting_y = y;
    game::units(2, kind, 0, game::unit_field::x) = x;
    game::units(2, kind, 0, game::unit_field::y) = y;
    game::blocking_color = game::is_sea_kind(kind) ? 8 : 1;
  }

  // A neutral city as the chosen target, at the path cost the choice worked out.
  static void target_city(float x, float y, float cost) {
    game::cities(9, game::city_field::x) = x;
    game::cities(9, game::city_field::y) = y;
    game::best_city = 9;
    game::victim_kind = 0;
    game::target_cost = game::best_city_cost = cost;
    game::best_army_cost = 1000;
  }
  // An army as the chosen target, approached at the goal its rating recorded.
  static void target_army_at(float goal_x, float goal_y, float cost) {
    game::victim_kind = 1;
    game::goal_x = goal_x, game::goal_y = goal_y;
    game::target_cost = game::best_army_cost = cost;
    game::best_city_cost = 1000;
  }

  static void expect_no_nan() {
    for (float v : {game::aim_x, game::aim_y, game::dir_x, game::dir_y, game::velocity_x,
                    game::velocity_y, game::step_length}) {
      EXPECT_FALSE(std::isnan(v));
    }
  }
};

}  // namespace computer_player_test
