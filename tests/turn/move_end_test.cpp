// The end point of a move: a speed run's single interception check where it ended, and its
// movement sound and pause when it moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "state/unit_loaders.h"
#include "turn/order_steps.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

class MoveEndTest : public UnitPhaseTest {
 protected:
  // A human army whose move began at (kLandX, kY) and whose record holds the step to `at_x`.
  void army_stepped_to(float at_x) {
    acting_empire = kHuman;
    acting_kind = kind::army;
    acting_number = 4;
    blocking_color = 1;
    place(kHuman, kind::army, 4, kLandX, kY);
    load_acting_unit();
    units(kHuman, kind::army, 4, unit_field::x) = at_x;
  }
};

TEST_F(MoveEndTest, ASpeedRunIsCheckedOnceWhereItEndedAndHeardWhenItMoved) {
  struct Case {
    const char* name;
    float speed, moved;
    float record_x;   // where the run left the record; 0 when the check destroyed the unit
    float checked_x;  // acting_x afterwards: the record's, or the move's start when unchecked
    int clips;
  };
  const float start_x = kLandX;
  const Case cases[] = {
      {"a run that moved", 1, 1, kLandX + 30, kLandX + 30, 1},
      {"a run undone to its start", 1, 1, kLandX, kLandX, 1},
      {"a run whose last step stayed put", 1, 0, kLandX, kLandX, 0},
      {"a run that the check destroyed", 1, 1, 0, 0, 1},
      {"an ordinary step's end", 0, 1, kLandX + 30, start_x, 0},
  };
  delay_unit = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    army_stepped_to(c.record_x);
    if (c.record_x == 0) {
      for (int f = 0; f <= 12; ++f) units(kHuman, kind::army, 4, f) = 0;
    }
    speed_mode = c.speed;
    moved_flag = c.moved;
    const int clips_before = heard("sound\\digger2.wav");
    const double start = device.now();
    EXPECT_EQ(end_unit_move(), Next::Advance);
    EXPECT_EQ(acting_x, c.checked_x);
    EXPECT_EQ(heard("sound\\digger2.wav") - clips_before, c.clips);
    EXPECT_NEAR(device.now() - start, c.clips * 0.25, 0.002);
    EXPECT_EQ(moved_flag, c.clips == 1 ? 0 : c.moved);
  }
}

// A human ship's speed run toward a computer sub 15 pixels past its end point, a sub whose
// kills make its shot a sure hit: the run ends in the sub's reach and is lost there, before its
// sound; taken back with two right clicks it ends at its start, out of reach, and is heard.
TEST_F(MoveEndTest, ASpeedRunsEndPointIsCheckedForInterceptionBeforeItIsHeard) {
  struct Case {
    const char* name;
    bool undone;
    bool lost;
  };
  const Case cases[] = {
      {"a run that ends by the sub", false, true},
      {"the same run taken back", true, false},
  };
  delay_unit = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    place(kComputer, kind::sub, 2, kSeaX + 45, kY);
    units(kComputer, kind::sub, 2, unit_field::kills) = 1000;
    acting_empire = kHuman;
    acting_kind = kind::ship;
    acting_number = 3;
    blocking_color = 8;
    place(kHuman, kind::ship, 3, kSeaX, kY);
    load_acting_unit();
    units(kHuman, kind::ship, 3, unit_field::x) = kSeaX + 30;  // the run's last step
    speed_mode = 1;
    moved_flag = 1;
    if (c.undone) {
      undo_click_phase = 3;
      mouse_right = 0;
      ASSERT_TRUE(take_undo_click());
    }
    platform::set_random_state(1);
    const std::size_t from = device.records().size();
    EXPECT_EQ(end_unit_move(), Next::Advance);
    std::vector<std::string> sounds;
    for (std::size_t i = from; i < device.records().size(); ++i)
      if (device.records()[i].kind == "sound") sounds.push_back(device.records()[i].detail);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(units(kHuman, kind::ship, 3, unit_field::x), c.lost ? 0 : kSeaX);
    EXPECT_EQ(acting_x, c.lost ? 0 : kSeaX);
    EXPECT_EQ(units(kComputer, kind::sub, 2, unit_field::kills), c.lost ? 1001 : 1000);
    // The run's sound comes last, after the sub's shot when there was one.
    EXPECT_EQ(sounds.back(), "sound\\crawl.wav");
    EXPECT_EQ(sounds.size() > 1, c.lost);
  }
}

TEST_F(MoveEndTest, ABoomerFiresItsMissileOnlyAtTheEndOfAnOrdinaryMove) {
  struct Case {
    const char* name;
    int kind;
    float speed;
    bool fires;
  };
  const Case cases[] = {
      {"a boomer's ordinary move", kind::boomer, 0, true},
      {"a boomer's speed run", kind::boomer, 1, false},
      {"a sub's ordinary move", kind::sub, 0, false},
  };
  delay_unit = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    // An enemy city well inside the missile's reach.
    city_count = 1;
    cities(1, city_field::owner) = kHuman;
    cities(1, city_field::x) = kSeaX + 30;
    cities(1, city_field::y) = kY;
    acting_empire = kComputer;
    acting_kind = static_cast<float>(c.kind);
    acting_number = 1;
    blocking_color = 8;
    place(kComputer, c.kind, 1, kSeaX, kY);
    load_acting_unit();
    speed_mode = c.speed;
    moved_flag = 0;
    missile_range = 0;
    const int launches_before = heard("Sound\\shields.wav");
    EXPECT_EQ(end_unit_move(), Next::Advance);
    EXPECT_EQ(heard("Sound\\shields.wav") > launches_before, c.fires);
    EXPECT_EQ(missile_range != 0, c.fires);
    EXPECT_EQ(acting_kind, c.kind);
    EXPECT_EQ(acting_number, 1);
  }
}

}  // namespace
