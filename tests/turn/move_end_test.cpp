// The fight after an ordinary step and the end point of a move: one movement sound and pause for
// a step that moved, the acting empire's colour back, a destroyed unit on to the next one, and a
// speed run's single interception check where it ended.
#include <gtest/gtest.h>

#include <string>

#include "state/unit_loaders.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

class MoveEndTest : public UnitPhaseTest {
 protected:
  // A human ship whose move began at (kSeaX, kY) and whose record holds the step to `at_x`.
  void ship_stepped_to(float at_x) {
    acting_empire = kHuman;
    acting_kind = kind::ship;
    acting_number = 2;
    blocking_color = 8;
    place(kHuman, kind::ship, 2, kSeaX, kY);
    load_acting_unit();
    units(kHuman, kind::ship, 2, unit_field::x) = at_x;
    aim_x = at_x;
    aim_y = kY;
  }
  // The same for an army on land.
  void army_stepped_to(float at_x) {
    acting_empire = kHuman;
    acting_kind = kind::army;
    acting_number = 4;
    blocking_color = 1;
    place(kHuman, kind::army, 4, kLandX, kY);
    load_acting_unit();
    units(kHuman, kind::army, 4, unit_field::x) = at_x;
  }
  int heard(const std::string& clip) const {
    int n = 0;
    for (const auto& r : device.records_of("sound")) n += r.detail == clip;
    return n;
  }
};

TEST_F(MoveEndTest, AMovedStepIsHeardOnceWithOnePauseBeforeItsTargets) {
  delay_unit = 0.5f;
  double took[2] = {0, 0};
  for (float moved : {0.f, 1.f}) {
    SCOPED_TRACE(moved);
    ship_stepped_to(kSeaX + 20);
    moved_flag = moved;
    draw_color = 99;  // as an interceptor of another empire would leave it
    msr_on = 1;
    const int clips_before = heard("sound\\crawl.wav");
    const double start = device.now();
    EXPECT_EQ(resolve_move_combat(), Next::EndMove);
    took[static_cast<int>(moved)] = device.now() - start;
    EXPECT_EQ(heard("sound\\crawl.wav") - clips_before, moved == 1 ? 1 : 0);
    EXPECT_EQ(moved_flag, 0);
    EXPECT_EQ(draw_color, empire_color(kHuman));
    EXPECT_EQ(msr_on, 0);
    // Interception saw the unit at the step's end point.
    EXPECT_EQ(acting_x, kSeaX + 20);
  }
  EXPECT_NEAR(took[1] - took[0], 0.5, 0.002);
  // The end point adds nothing for a step that was fought over outside speed mode.
  const int clips_before = heard("sound\\crawl.wav");
  const double start = device.now();
  EXPECT_EQ(end_unit_move(), Next::Advance);
  EXPECT_EQ(heard("sound\\crawl.wav"), clips_before);
  EXPECT_NEAR(device.now() - start, 0, 0.002);
}

TEST_F(MoveEndTest, AUnitGoneBeforeItsFightGoesStraightToTheNextUnit) {
  delay_unit = 0.5f;
  ship_stepped_to(kSeaX + 20);
  // What an interceptor's hit leaves: the record cleared.
  for (int f = 0; f <= 12; ++f) units(kHuman, kind::ship, 2, f) = 0;
  moved_flag = 1;
  const double start = device.now();
  EXPECT_EQ(resolve_move_combat(), Next::Advance);
  EXPECT_EQ(acting_x, 0);
  EXPECT_EQ(heard("sound\\crawl.wav"), 0);
  EXPECT_NEAR(device.now() - start, 0, 0.002);
}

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

}  // namespace
