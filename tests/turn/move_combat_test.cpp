// The fight after an ordinary step: interception before the targets, one movement sound and
// pause for a step that moved, the acting empire's colour back, and a unit that did not survive
// on to the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "state/unit_loaders.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

class MoveCombatTest : public UnitPhaseTest {
 protected:
  // A ship (a human one unless said) whose move began at (kSeaX, kY) and whose record holds the
  // step to `at_x`.
  void ship_stepped_to(float at_x, int empire = kHuman) {
    acting_empire = static_cast<float>(empire);
    acting_kind = kind::ship;
    acting_number = 2;
    blocking_color = 8;
    place(empire, kind::ship, 2, kSeaX, kY);
    load_acting_unit();
    units(empire, kind::ship, 2, unit_field::x) = at_x;
    aim_x = at_x;
    aim_y = kY;
  }
};

TEST_F(MoveCombatTest, AMovedStepIsHeardOnceWithOnePauseBeforeItsTargets) {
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

TEST_F(MoveCombatTest, AUnitGoneBeforeItsFightGoesStraightToTheNextUnit) {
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

TEST_F(MoveCombatTest, AShipSteppingBesideAnEnemySubIsInterceptedFirstAndFoughtOverAfter) {
  // A computer empire's ship, so that every offer is answered without waiting; whatever the rolls
  // give, the order of the stage holds, and over the seeds each outcome comes up.
  struct Outcome {
    bool intercepted, shot_back, survived;
  } seen{false, false, false};
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE(seed);
    units.fill(0);
    luck_balance.fill(0);
    delay_unit = 0.1f;
    place(kHuman, kind::sub, 5, kSeaX + 22, kY);
    ship_stepped_to(kSeaX + 10, kComputer);
    moved_flag = 1;
    draw_color = 0;
    platform::set_random_state(seed);
    const std::size_t from = device.records().size();

    const Next next = resolve_move_combat();

    std::vector<std::string> clips;
    for (std::size_t i = from; i < device.records().size(); ++i) {
      const auto& r = device.records()[i];
      if (r.kind == "sound") clips.push_back(r.detail);
    }
    auto first = [&clips](const char* clip) {
      for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i] == clip) return static_cast<int>(i);
      return -1;
    };
    const int alarm = first("sound\\Vintercepting.wav");
    const int moved = first("sound\\crawl.wav");
    ASSERT_GE(alarm, 0) << "the sub is in reach: it always raises the alarm";
    if (acting_x == 0 && moved < 0) {
      // Shot down by the interceptor: no targets, no sound of the step, no return fire.
      seen.intercepted = true;
      EXPECT_EQ(next, Next::Advance);
    } else {
      EXPECT_LT(alarm, moved) << "interception comes before the step is heard";
      EXPECT_EQ(draw_color, empire_color(kComputer));
      if (acting_x == 0) {
        seen.shot_back = true;
        EXPECT_EQ(next, Next::Advance);
      } else {
        seen.survived = true;
        EXPECT_EQ(next, Next::EndMove);
      }
    }
    EXPECT_TRUE(device.records_of("box").empty());
  }
  EXPECT_TRUE(seen.intercepted);
  EXPECT_TRUE(seen.shot_back);
  EXPECT_TRUE(seen.survived);
}

}  // namespace
