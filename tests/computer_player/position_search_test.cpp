// The position search: random spots within one step, the score gate, and what the aim ends on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "computer_player/computer_player.h"
#include "platform/random.h"
#include "platform/text.h"
#include "position_search_fixture.h"
#include "state/game_state.h"

namespace {

using namespace game;
using computer_player_test::PositionSearchTest;

// The generator replayed: the offsets a search of `trials` accepted spots draws, where every
// offset within the disc passes (open sea, nothing near).
struct Replay {
  float x = 0, y = 0;
  int pairs = 0;
};
Replay replay(uint32_t seed, float step, int trials, float from_x, float from_y) {
  platform::set_random_state(seed);
  Replay out;
  for (int t = 0; t < trials;) {
    const double s = step;
    const float vx = static_cast<float>(platform::generate_random() * 2 * s - s);
    const float vy = static_cast<float>(platform::generate_random() * 2 * s - s);
    ++out.pairs;
    if (std::sqrt(static_cast<double>(vx) * vx + static_cast<double>(vy) * vy) > step) continue;
    out.x = from_x + vx;
    out.y = from_y + vy;
    ++t;
  }
  return out;
}

TEST_F(PositionSearchTest, WithNothingNearTheLastOfATousandSpotsBecomesTheAim) {
  const Replay want = replay(4242, 20, 1000, 100, 60);
  const uint32_t after = platform::random_state();
  platform::set_random_state(4242);
  ship_at(100, 60);
  ai_search_position();
  EXPECT_EQ(searched, 1);
  EXPECT_EQ(step_length, 20);
  EXPECT_FLOAT_EQ(aim_x, want.x);
  EXPECT_FLOAT_EQ(aim_y, want.y);
  EXPECT_EQ(plan_score, 0);
  EXPECT_EQ(last_army_number, 1001);
  EXPECT_EQ(platform::random_state(), after);  // two draws for every pair tried
  EXPECT_EQ(saved_goal_x, 200);
  EXPECT_EQ(platform::read_page_text_row(0, 23).find("S P E E D Y"), std::string::npos);
}

TEST_F(PositionSearchTest, SpeedModeStepsAtTopSpeedAndSaysSo) {
  ship_at(100, 60);
  speed_mode = 1;
  draw_color = 12;
  ai_search_position();
  EXPECT_EQ(step_length, 40);
  EXPECT_NE(platform::read_page_text_row(0, 23).find("S P E E D Y"), std::string::npos);
  // Each spot kept in speed mode is nearer the goal: the aim ends closer than it began.
  EXPECT_LT(std::hypot(aim_x - 200.0, aim_y - 60.0), 95.0);
}

TEST_F(PositionSearchTest, AnEntryScoreNoSpotReachesKeepsTheAimOnEntry) {
  ship_at(100, 60);
  plan_score = 1;  // better than any spot here (nothing to attack)
  ai_search_position();
  EXPECT_EQ(aim_x, 105);
  EXPECT_EQ(aim_y, 60);
  EXPECT_EQ(saved_score, 1);
}

TEST_F(PositionSearchTest, SpotsOffTheMapAreNeverTaken) {
  ship_at(4, 60);  // a step of 20 reaches well past the west edge
  ai_search_position();
  EXPECT_GE(std::lround(aim_x), 1);
}

TEST_F(PositionSearchTest, AUnitNoSpotCanLeaveEndsTheSearchOnItsAim) {
  // An army far out at sea: every spot is sea or lies across it.
  acting_kind = kind::army;
  acting_x = 60;
  acting_y = 60;
  blocking_color = 1;
  aim_x = 61;
  aim_y = 60;
  goal_x = 250;
  goal_y = 140;
  plan_score = -20;  // below the start score: without the cap the far goal would be taken
  platform::set_random_state(99);
  ai_search_position();
  EXPECT_EQ(aim_x, 61);
  EXPECT_EQ(aim_y, 60);
  EXPECT_EQ(last_army_number, 1);
}

}  // namespace
