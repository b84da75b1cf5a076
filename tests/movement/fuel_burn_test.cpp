// The fuel of a move: aircraft and carriers pay one unit a move, and an empty tank crashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carrying_fixture.h"
#include "movement/fuel.h"
#include "platform/text.h"
#include "platform/timing.h"

namespace {

using namespace game;

// Checks burn_fuel, which ends a move by taking one unit of fuel, running the landing check,
// letting a refueler help and crashing the aircraft or carrier if the tank is still empty. The
// helper fly puts unit 3 far out at sea, where no base can refill it, and end_move clears the
// landing state before the call. Fuel lives both in the unit's record and in acting_fuel, so the
// tests set and compare both.
class FuelBurnTest : public movement_test::CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    // Unit numbers start at 0, so -1 is what says that no refueler is at hand.
    refueler_number = -1;
    // An army standing free counts as a base for aircraft, so one left nearby could refill the
    // tank.
    units(1, kind::army, 0, unit_field::x) = 0;  // no army of the fixture's stands by
    fuel_warned = 1;                             // the low-fuel voice is the load line's business
  }
  // Unit 3 of empire 1, of `kind`, out at sea far from every base with `fuel` in its tank.
  void fly(int kind, float fuel) {
    act(1, kind, 3, 450, 300);
    units(1, kind, 3, unit_field::fuel) = fuel;
    acting_fuel = fuel;
  }
  // One move's end for the loaded unit, as the end of a move runs it.
  void end_move() {
    landed = 0;
    landing_state = 0;
    burn_fuel();
  }
};

TEST_F(FuelBurnTest, UnitsThatCarryTheirFuelForTheGameBurnNothing) {
  for (int k : {kind::army, kind::ship, kind::sub, kind::icbm, kind::boomer}) {
    SCOPED_TRACE(k);
    // The tank, position and landing state get odd values so that an early return can be told from
    // a burn or a landing check.
    fly(k, 5);
    acting_x = 17;
    landing_state = 9;  // the landing check would clear it
    burn_fuel();
    EXPECT_EQ(acting_fuel, 5);
    EXPECT_EQ(field(1, k, 3, unit_field::fuel), 5);
    EXPECT_EQ(acting_x, 17);
    EXPECT_EQ(landing_state, 9);
  }
}

TEST_F(FuelBurnTest, EachKindCrashesOnTheMoveThatEmptiesItsTank) {
  struct Case {
    int kind;
    int moves;
  };
  // The count equals the full tank. A fighter starts with 3, has 2 and then 1 left after two
  // moves, and crashes on the third.
  const Case cases[] = {
      {kind::fighter, 3}, {kind::fighter_bomber, 4}, {kind::bomber, 6}, {kind::carrier, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fly(c.kind, kind_fuel(c.kind));
    for (int move = 1; move < c.moves; ++move) {
      end_move();
      // A failed assertion ends the test at once, which matters for the carrier with its 999
      // rounds.
      ASSERT_EQ(field(1, c.kind, 3, unit_field::fuel), kind_fuel(c.kind) - move);
      ASSERT_EQ(acting_fuel, kind_fuel(c.kind) - move);
    }
    EXPECT_EQ(field(1, c.kind, 3, unit_field::x), 450);
    end_move();
    EXPECT_EQ(field(1, c.kind, 3, unit_field::x), 0);
  }
}

TEST_F(FuelBurnTest, ACrashIsAnnouncedThenHeardThenBookedWithItsCargo) {
  struct Case {
    int kind;
    float load;
    int rider_kind, riders;
    float loss;
  };
  // The loss covers the unit and its cargo in one sum. The carrier's load of 6 is two
  // fighter-bombers at 3 each, matching the two riders put aboard.
  const Case cases[] = {
      {kind::fighter, 0, 0, 0, 2},
      {kind::bomber, 5, kind::army, 1, 4},
      {kind::carrier, 6, kind::fighter_bomber, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fly(c.kind, 1);
    set_load(1, c.kind, 3, c.load);
    acting_load = c.load;
    for (int n = 0; n < c.riders; ++n) aboard(c.rider_kind, n, c.kind, 3);
    losses(1) = 10;
    force_value(1) = 50;
    hits(2) = 0;
    const std::size_t heard = device.records_of("sound").size();
    const double start = device.now();
    // The message is wiped before burn_fuel returns, so the row is captured by an event booked for
    // 1.0 into the call.
    device.at(start + 1.0,
              [this] { device.record("row 23", platform::read_page_text_row(0, 23)); });
    burn_fuel();
    const std::string row = device.records_of("row 23").back().detail;
    EXPECT_EQ(row.substr(25, 7), "CRASHED");
    const auto sounds = device.records_of("sound");
    ASSERT_EQ(sounds.size(), heard + 1);
    EXPECT_EQ(sounds.back().detail, "sound\\crash.wav");
    EXPECT_NEAR(sounds.back().at - start, 3.125, 0.02);  // after the message and its blank
    EXPECT_EQ(losses(1), 10 + c.loss);
    EXPECT_EQ(force_value(1), 50 - c.loss);
    // A crash is nobody's kill: the loss is booked to the owner, and the other empire's hits stay
    // at 0.
    EXPECT_EQ(hits(2), 0);
    EXPECT_EQ(field(1, c.kind, 3, unit_field::x), 0);
    for (int n = 0; n < c.riders; ++n) EXPECT_EQ(field(1, c.rider_kind, n, unit_field::x), 0);
    EXPECT_EQ(message_text, "");
  }
}

TEST_F(FuelBurnTest, AUnitAlreadyDestroyedInItsMoveBurnsNothingAndIsNotBookedAgain) {
  fly(kind::fighter, 1);
  units(1, kind::fighter, 3, unit_field::x) = 0;  // shot down: its record cleared, acting_x kept
  units(1, kind::fighter, 3, unit_field::fuel) = 0;
  losses(1) = 2;
  burn_fuel();
  EXPECT_EQ(acting_fuel, 1);
  EXPECT_EQ(field(1, kind::fighter, 3, unit_field::fuel), 0);
  EXPECT_EQ(losses(1), 2);
  EXPECT_TRUE(device.records_of("sound").empty());

  // Now the other way round: the record still stands but acting_x is 0. Either sign alone is
  // enough to stop the burn.
  fly(kind::fighter, 1);
  acting_x = 0;
  burn_fuel();
  EXPECT_EQ(field(1, kind::fighter, 3, unit_field::fuel), 1);
  EXPECT_EQ(field(1, kind::fighter, 3, unit_field::x), 450);
}

TEST_F(FuelBurnTest, ALandingAtTheEndOfTheMoveRefillsTheTankBeforeTheCrashTest) {
  // The city is 5 pixels away, inside the landing distance of 16. The burn takes the tank from 1
  // to 0 and the landing then fills it to 3; with the crash test ahead of the landing, the fighter
  // would be lost.
  city(4, 1, 255, 140);
  act(1, kind::fighter, 3, 250, 140);
  // A city lands an aircraft only if the aim is over land too, so the aim is set onto the block.
  aim_x = 250;
  aim_y = 140;
  units(1, kind::fighter, 3, unit_field::fuel) = 1;
  acting_fuel = 1;
  burn_fuel();
  EXPECT_EQ(landing_state, 2);
  EXPECT_EQ(acting_fuel, 3);
  EXPECT_EQ(field(1, kind::fighter, 3, unit_field::x), 250);
}

TEST_F(FuelBurnTest, FuelTakenFromARefuelerAtTheLastMomentSavesTheAircraft) {
  struct Case {
    int button;  // answering the offer
    bool crashed;
  };
  const Case cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fly(kind::fighter, 1);
    place(1, kind::bomber, 8, 452, 300);
    units(1, kind::bomber, 8, unit_field::fuel) = 6;
    refueler_number = 8;
    // The clicks are booked ahead because end_move waits for them inside the call. Button 1
    // accepts the offer and button 2 declines it.
    device.mouse_button_at(device.now() + 0.5, c.button, true);
    device.mouse_button_at(device.now() + 0.8, c.button, false);
    if (c.button == 1) device.mouse_button_at(device.now() + 1.5, 2, true);  // enough
    end_move();
    EXPECT_EQ(field(1, kind::fighter, 3, unit_field::x) == 0, c.crashed);
    // The move empties the tank, and one unit taken from the bomber brings it back to 1 before the
    // crash is decided.
    EXPECT_EQ(acting_fuel, c.crashed ? 0 : 1);
    // Button 2 is released and the clock run until no booked event is left, so that no press
    // carries over into the next case.
    device.mouse_button_at(device.now() + 0.1, 2, false);
    while (!device.script_done()) platform::delay_seconds(0.1);
  }
}

}  // namespace
