// The ICBM's move: its launch by a click, its steps toward the target, its arrival, and the
// missiles that do not fly.
#include <cmath>
#include <string>
#include <vector>

#include "combat/missiles.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

// Drives fly_icbm() and choose_icbm_target() on ICBM slot 2, the slot SetUp names as the acting
// unit. A test either writes a finished course into the slot with missile() or scripts mouse
// events from which the launch takes one. The course lives in the unit's own fields, so a flight
// can continue over several calls. On arrival or interception the slot is cleared, and the tests
// read the outcome from the slot, the acting position, the luck balances and the sounds.
class IcbmFlightTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    acting_empire = 1;
    acting_kind = kind::icbm;
    acting_number = 2;
  }
  // A launched missile of empire `empire` at (x, y) on its course to (tx, ty).
  static void missile(float x, float y, float step, float tx, float ty, int empire = 1) {
    place(empire, kind::icbm, 2, x, y);
    // A load of 1 marks the missile as launched, and its kills field holds the length of a step,
    // not a count of kills.
    units(empire, kind::icbm, 2, unit_field::load) = 1;
    units(empire, kind::icbm, 2, unit_field::kills) = step;
    units(empire, kind::icbm, 2, unit_field::target_x) = tx;
    units(empire, kind::icbm, 2, unit_field::target_y) = ty;
  }
  // These two read empire 1 only; tests with another empire must read the slot themselves.
  static float missile_x() { return field(1, kind::icbm, 2, unit_field::x); }
  static float missile_y() { return field(1, kind::icbm, 2, unit_field::y); }
};

TEST_F(IcbmFlightTest, HalfTheWayInOneMoveAndOntoTheTargetInTheNext) {
  // The offsets 200 and 150 make a distance of 250, so a step of 125 lands halfway, at (200, 125).
  // The 125 still to go is too far for an arrival.
  missile(300, 200, 125, 100, 50);
  fly_icbm();
  EXPECT_EQ(missile_x(), 200);
  EXPECT_EQ(missile_y(), 125);
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::kills), 125);
  EXPECT_NE(pixel(0, 100, 50), 15);  // no blast yet
  fly_icbm();
  EXPECT_EQ(acting_x, 100);
  EXPECT_EQ(acting_y, 50);
  EXPECT_EQ(missile_x(), 0);  // its slot is empty after the arrival
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::target_x), 0);
  EXPECT_EQ(pixel(0, 100, 50), 15);  // the flash
}

TEST_F(IcbmFlightTest, EachStepIsAFullStepAndArrivesWithinFiftyFiveOfTheTarget) {
  struct Case {
    const char* what;
    float x, y, step, tx, ty;
    float end_x, end_y;
    bool arrives;
  };
  // Arrival is judged on the distance left after the step. The overshoot goes 50 where 30 remained
  // and ends 20 past the target without being pulled back. In the last case half of about 121.66
  // is 60.83, which leaves more than 55, and the target's y is not clamped to the map.
  const Case cases[] = {
      {"an overshoot", 130, 100, 50, 100, 100, 80, 100, true},
      {"55 left", 200, 100, 45, 100, 100, 155, 100, true},
      {"56 left", 200, 100, 44, 100, 100, 156, 100, false},
      {"a target below the map", 600, 300, 60.83f, 620, 420, 610, 360, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called again by hand because a flight changes the acting unit's state, which the next case
    // needs set anew.
    SetUp();
    missile(c.x, c.y, c.step, c.tx, c.ty);
    fly_icbm();
    EXPECT_NEAR(acting_x, c.end_x, 0.01);
    EXPECT_NEAR(acting_y, c.end_y, 0.01);
    if (c.arrives) {
      EXPECT_EQ(missile_x(), 0);
    } else {
      // Without an arrival the new position must also be written back to the slot, or the next
      // move would start from the old one.
      EXPECT_EQ(missile_x(), acting_x);
      EXPECT_EQ(missile_y(), acting_y);
    }
  }
}

TEST_F(IcbmFlightTest, AMissileShotDownOnArrivalHasNoBlast) {
  missile(150, 100, 50, 100, 100);
  place(2, kind::fighter, 0, 100, 110);
  luck_balance(2) = -10000;  // the fighter cannot miss
  place(3, kind::army, 0, 100, 100);
  next_draw_is(0.5);
  fly_icbm();
  EXPECT_EQ(acting_x, 0);
  // Every field has to be cleared, as a leftover step or target would pass to the next missile in
  // this slot.
  for (int f = 0; f <= 12; ++f) EXPECT_EQ(field(1, kind::icbm, 2, f), 0) << f;
  EXPECT_EQ(hits(2), 1);
  EXPECT_TRUE(on_map(3, kind::army, 0));
  // An untouched balance shows that the army was not even attacked, which its survival alone would
  // not prove.
  EXPECT_EQ(luck_balance(3), 0);
}

TEST_F(IcbmFlightTest, AMissileAimedAtItselfStaysPutAndDetonatesWhereItStands) {
  // Placed without missile(), so it has no course and fly_icbm() must first take one from the
  // click below.
  place(1, kind::icbm, 2, 150, 100);  // on the ground, released from guard
  place(2, kind::army, 0, 150, 100);
  luck_balance(1) = 10000;  // the blast's roll misses, so the army shows it was attacked
  device.mouse_move_at(0, 150, 100);
  device.mouse_button_at(0.1, 1, true);
  device.mouse_button_at(0.6, 1, false);
  fly_icbm();
  EXPECT_EQ(acting_x, 150);
  EXPECT_EQ(acting_y, 100);
  // The click lies on the missile itself, so the distance is zero and a direction divided by it
  // would be NaN.
  EXPECT_FALSE(std::isnan(dir_length));
  EXPECT_EQ(missile_x(), 0);
  EXPECT_EQ(luck_balance(2), 66);
  const auto heard = clips_since();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0], "Vgoforlaunch.wav");
  EXPECT_EQ(heard[1], "shields.wav");
}

TEST_F(IcbmFlightTest, TheClickFixesTheTargetAndAStepOfHalfTheDistance) {
  place(1, kind::icbm, 2, 100, 100);
  act_as(1, kind::icbm, 2);
  // Offsets of 3 and 4 give a distance of 5, hence a step of 2.5.
  device.mouse_move_at(0, 103, 104);
  device.mouse_button_at(0.1, 1, true);
  device.mouse_button_at(0.4, 1, false);
  choose_icbm_target();
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::target_x), 103);
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::target_y), 104);
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::kills), 2.5f);
  EXPECT_EQ(field(1, kind::icbm, 2, unit_field::load), 1);
  EXPECT_EQ(probe_dist, 5);
  // The step goes into the slot's kills field, while the acting copy of the kills stays at zero.
  EXPECT_EQ(acting_kills, 0);
}

TEST_F(IcbmFlightTest, MissilesThatDoNotFlyThisMove) {
  struct Case {
    const char* what;
    int empire;
    float x, step, guard;
  };
  // A computer empire's missile has no click to take its course from.
  const Case cases[] = {
      {"an empty slot", 1, 0, 50, 0},
      {"a missile on guard", 1, 150, 50, 1},
      {"a computer empire's missile without a course", 3, 150, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    acting_empire = static_cast<float>(c.empire);
    missile(c.x, 100, c.step, 100, 100, c.empire);
    units(c.empire, kind::icbm, 2, unit_field::guard) = c.guard;
    // Set beforehand to show that speed_mode is put back to 0 even when nothing flies.
    speed_mode = 1;
    // Counted after the set-up, so that only sounds made by fly_icbm() would show.
    const std::size_t heard = device.records_of("sound").size();
    fly_icbm();
    EXPECT_EQ(speed_mode, 0);
    EXPECT_EQ(field(c.empire, kind::icbm, 2, unit_field::x), c.x);
    EXPECT_EQ(field(c.empire, kind::icbm, 2, unit_field::kills), c.step);
    EXPECT_EQ(device.records_of("sound").size(), heard);
  }
}

TEST_F(IcbmFlightTest, AComputerEmpiresMissileWithACourseFliesOn) {
  acting_empire = 3;
  // Same course as in the first flight test, so the same halfway point is expected; a stored step
  // is enough for empire 3 to fly without a click.
  missile(300, 200, 125, 100, 50, 3);
  fly_icbm();
  EXPECT_EQ(field(3, kind::icbm, 2, unit_field::x), 200);
  EXPECT_EQ(field(3, kind::icbm, 2, unit_field::y), 125);
}

}  // namespace
