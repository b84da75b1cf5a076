// Leaving a carrier: the decision from the clicks, the ground an army may be put down on, and
// the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carrying_fixture.h"
#include "movement/aiming.h"

namespace {

using namespace game;

class DisembarkingTest : public movement_test::CarryingTest {
 protected:
  // Army 0 of empire 1 rides carrier (carrier_kind, 2) at (from_x, from_y), loaded as its move
  // began, and has stepped to the aim point.
  void ride(int kind, int carrier_kind, float from_x, float from_y, float to_x, float to_y) {
    place(1, carrier_kind, 2, from_x, from_y);
    aboard(kind, 0, carrier_kind, 2);
    act(1, kind, 0, from_x, from_y);
    units(1, kind, 0, unit_field::start_x) = 0;
    units(1, kind, 0, unit_field::start_y) = 0;
    aim_x = to_x;
    aim_y = to_y;
    commit_move();
  }
  // An army aboard a ship beside the land block, stepping ashore.
  void ashore() {
    ride(kind::army, kind::ship, 310, 140, 296, 140);
    set_load(1, kind::ship, 2, 1);
  }
  float link() const { return field(1, acting_kind, 0, unit_field::carrier_kind); }
};

TEST_F(DisembarkingTest, TheClicksDecideWhetherTheUnitLeavesStaysOrWaits) {
  struct Case {
    float speed, left, right, phase;
    float phase_after, result;
  };
  const Case cases[] = {
      {0, 1, 1, 2, 2, 1},                      // outside speed mode only the left click counts
      {0, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 1, 0},  // a right-button step wins over the click
      {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 3}, {1, 1, 0, 1, 2, 0},
      {1, 0, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 3}, {1, 0, 1, 2, 3, 2},
      {1, 1, 1, 2, 3, 2}, {1, 0, 0, 2, 2, 0}, {1, 1, 0, 2, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " left " << c.left << " right "
                                    << c.right << " phase " << c.phase);
    ashore();
    speed_mode = c.speed;
    mouse_left = c.left;
    mouse_right = c.right;
    carry_click_phase = c.phase;
    disembark_unit();
    EXPECT_EQ(carry_click_phase, c.phase_after);
    EXPECT_EQ(carry_result, c.result);
    const bool left = c.result == 1 || c.result == 3;
    EXPECT_EQ(link(), left ? 0 : kind::ship);
    EXPECT_EQ(field(1, kind::ship, 2, unit_field::load), left ? 0 : 1);
    // The track starts at the carrier whatever is decided.
    EXPECT_EQ(field(1, kind::army, 0, unit_field::start_x), 310);
    EXPECT_EQ(field(1, kind::army, 0, unit_field::start_y), 140);
  }
}

TEST_F(DisembarkingTest, ARightPressReleaseAndPressInSpeedModeKeepsTheUnitAboard) {
  ashore();
  speed_mode = 1;
  const float presses[] = {1, 1, 0, 0, 1};
  const float results[] = {0, 0, 0, 0, 2};
  for (int i = 0; i < 5; ++i) {
    mouse_right = presses[i];
    disembark_unit();
    EXPECT_EQ(carry_result, results[i]) << "call " << i;
  }
  EXPECT_EQ(link(), kind::ship);
}

TEST_F(DisembarkingTest, AnArmyIsNeverPutDownInTheSea) {
  struct Case {
    int carrier;
    float from_x, from_y, to_x, to_y;
    float result;
  };
  const Case cases[] = {
      {kind::ship, 310, 140, 296, 140, 1},    // ashore on land
      {kind::ship, 310, 140, 320, 140, 0},    // onto the sea
      {kind::ship, 310, 345, 310, 355, 1},    // off the map reads no sea
      {kind::bomber, 290, 140, 280, 140, 1},  // over land, onto land
      {kind::bomber, 310, 140, 296, 140, 0},  // over the sea
      {kind::bomber, 295, 140, 310, 140, 0},  // over land, but the aim is sea
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "carrier " << c.carrier << " from " << c.from_x << ","
                                    << c.from_y << " to " << c.to_x << "," << c.to_y);
    ride(kind::army, c.carrier, c.from_x, c.from_y, c.to_x, c.to_y);
    set_load(1, c.carrier, 2, c.carrier == kind::bomber ? 5 : 1);
    mouse_left = 1;
    speed_mode = 0;
    disembark_unit();
    EXPECT_EQ(carry_result, c.result);
    EXPECT_EQ(link(), c.result == 0 ? c.carrier : 0);
    EXPECT_EQ(acting_carrier_kind, c.result == 0 ? c.carrier : 0);
    EXPECT_EQ(field(1, c.carrier, 2, unit_field::load),
              c.result == 0 ? (c.carrier == kind::bomber ? 5 : 1) : 0);
  }
}

TEST_F(DisembarkingTest, LeavingTakesOffWhatBoardingAdded) {
  struct Case {
    int kind, carrier;
    float before, after;
  };
  const Case cases[] = {
      {kind::army, kind::ship, 2, 1},
      {kind::army, kind::ship, 1, 0},
      {kind::fighter, kind::ship, 2, 1},
      {kind::army, kind::bomber, 5, 0},
      {kind::fighter, kind::carrier, 4, 3},
      {kind::fighter_bomber, kind::carrier, 4, 1},
      {kind::fighter_bomber, kind::carrier, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.carrier);
    ride(c.kind, c.carrier, 290, 140, 280, 140);
    set_load(1, c.carrier, 2, c.before);
    mouse_left = 1;
    disembark_unit();
    EXPECT_EQ(carry_result, 1);
    EXPECT_EQ(field(1, c.carrier, 2, unit_field::load), c.after);
    EXPECT_EQ(link(), 0);
    EXPECT_EQ(field(1, c.kind, 0, unit_field::carrier_number), 0);
    EXPECT_EQ(field(1, c.kind, 0, unit_field::x), 280);  // it stands where its step put it
    EXPECT_EQ(field(1, c.carrier, 2, unit_field::x), 290);
  }
}

TEST_F(DisembarkingTest, TheReleaseIsAnnouncedAndPausesOneDelayUnit) {
  ashore();
  mouse_left = 1;
  const double start = device.now();
  disembark_unit();
  EXPECT_EQ(clips(), std::vector<std::string>{"sound\\Vaway.wav"});
  EXPECT_NEAR(device.now() - start, 1, 0.01);
  EXPECT_EQ(acting_carrier_number, 0);
}

TEST_F(DisembarkingTest, APairingThatBoardingNeverMakesSoundsTheAlertAndStaysAboard) {
  ride(kind::army, kind::carrier, 290, 140, 280, 140);
  set_load(1, kind::carrier, 2, 1);
  speed_mode = 1;
  mouse_left = 1;
  disembark_unit();
  EXPECT_EQ(carry_result, 3);
  EXPECT_EQ(link(), kind::carrier);
  EXPECT_EQ(acting_carrier_kind, kind::carrier);
  EXPECT_EQ(field(1, kind::carrier, 2, unit_field::load), 1);
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(device.records_of("tone").size(), 1u);
}

}  // namespace
