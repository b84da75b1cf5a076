// Boarding: the capacity of ships, carriers and bombers, the loads, the notices and the link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carrying_fixture.h"
#include "movement/aiming.h"
#include "platform/text.h"

namespace {

using namespace game;

// Drives embark_unit and checks the load, the link, the rider's position, the voices, the notices
// and the time taken. The helper board builds the whole situation: it places the carrier, commits
// the rider's step, fills in the search results directly and then calls embark_unit. That call
// runs the device clock forward through its pauses, so a notice is already gone when it returns;
// look_at_row_23 therefore has to be called before board, to book a snapshot for a moment in
// between.
class EmbarkingTest : public movement_test::CarryingTest {
 protected:
  // The acting unit of `kind` at (290, 140) has stepped to (318, 146) in speed mode with a left
  // click; the carrier search found carrier (carrier_kind, 5) of its empire at (320, 150).
  void board(int kind, int carrier_kind, float load) {
    place(1, carrier_kind, 5, 320, 150);
    set_load(1, carrier_kind, 5, load);
    act(1, kind, 0, 290, 140);
    // The record holds 45 while acting_heading is 0, so commit_move stores 0 and keeps 45 in
    // heading_before_step. A refused boarding can then be seen to bring 45 back.
    units(1, kind, 0, unit_field::heading) = 45;
    aim_x = 318;
    aim_y = 146;
    pole_crossed = 0;
    acting_heading = 0;
    // The step has to be committed before boarding: it moves the record to (318, 146), which a
    // boarding or a refusal must then overwrite.
    commit_move();
    found_carrier_kind = static_cast<float>(carrier_kind);
    found_carrier_number = 5;
    carrier_found = 1;
    embark_unit();
  }
  float rider(int kind, int which) const { return field(1, kind, 0, which); }

  // Records what row 23 shows at `at` seconds from now.
  void look_at_row_23(double at) {
    device.at(device.now() + at,
              [this] { device.record("row 23", platform::read_page_text_row(0, 23)); });
  }
  std::string row_23_seen() const {
    const auto seen = device.records_of("row 23");
    // With no snapshot taken the result is an empty string, so a search for the notice fails as a
    // normal expectation.
    return seen.empty() ? "" : seen.back().detail;
  }
};

TEST_F(EmbarkingTest, EachBoardingChangesTheLoadAsTheCarrierCountsIt) {
  struct Case {
    int kind, carrier;
    float before, after;
  };
  // On ships and carriers the load is a sum: an army or a fighter adds 1, a fighter-bomber 3. On a
  // bomber it is set to 5 whatever it was, so both 0 and 4 end at 5. An army on a carrier is
  // linked but leaves the load as it was.
  const Case cases[] = {
      {kind::army, kind::ship, 0, 1},
      {kind::army, kind::ship, 1, 2},
      {kind::fighter, kind::carrier, 0, 1},
      {kind::fighter, kind::carrier, 1, 2},
      {kind::fighter, kind::carrier, 3, 4},
      {kind::fighter_bomber, kind::carrier, 0, 3},
      {kind::fighter_bomber, kind::carrier, 1, 4},
      {kind::fighter_bomber, kind::carrier, 3, 6},
      {kind::army, kind::bomber, 4, 5},
      {kind::army, kind::bomber, 0, 5},
      {kind::army, kind::carrier, 1, 1},  // no count of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << c.kind << " onto " << c.carrier << " load " << c.before);
    board(c.kind, c.carrier, c.before);
    EXPECT_EQ(carry_result, 1);
    EXPECT_EQ(field(1, c.carrier, 5, unit_field::load), c.after);
    EXPECT_EQ(found_carrier_load, c.before);
    EXPECT_EQ(rider(c.kind, unit_field::carrier_kind), c.carrier);
    EXPECT_EQ(rider(c.kind, unit_field::carrier_number), 5);
    EXPECT_EQ(rider(c.kind, unit_field::x), 320);  // the carrier's place, not the aim
    EXPECT_EQ(rider(c.kind, unit_field::y), 150);
    EXPECT_EQ(acting_x, 290);
    EXPECT_EQ(acting_carrier_kind, 0);  // the scalars wait for the next load
    // Slot 0 of this kind serves several cases, so the link is taken off before the unit is loaded
    // again.
    units(1, c.kind, 0, unit_field::carrier_kind) = 0;
  }
}

TEST_F(EmbarkingTest, AFullCarrierTurnsTheUnitAwayAndPutsItBackWhereItsMoveBegan) {
  struct Case {
    int kind, carrier;
    float load;
    const char* notice;
  };
  // A ship is full as soon as its load is above 1, which the load of 1.5 shows; a test for exactly
  // 2 would let it through.
  const Case cases[] = {
      {kind::army, kind::ship, 2, "Ship Full"},
      {kind::army, kind::ship, 1.5f, "Ship Full"},
      {kind::fighter, kind::carrier, 2, "Carrier is FULL"},
      {kind::fighter_bomber, kind::carrier, 4, "Carrier is FULL"},
      {kind::fighter, kind::carrier, 6, "Carrier is FULL"},
      {kind::army, kind::bomber, 5, "Plane is FULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    const std::size_t heard_before = clips().size();
    // The notice appears after the 1.5 pause that follows the order voice and stays a little over
    // 1, so a look 0.5 later falls inside it.
    look_at_row_23(1.5 + 0.5);
    board(c.kind, c.carrier, c.load);
    EXPECT_EQ(carry_result, 0);
    EXPECT_EQ(field(1, c.carrier, 5, unit_field::load), c.load);
    EXPECT_EQ(rider(c.kind, unit_field::carrier_kind), 0);
    // This is the start of the move, not the (318, 146) that commit_move had stored.
    EXPECT_EQ(rider(c.kind, unit_field::x), 290);
    EXPECT_EQ(rider(c.kind, unit_field::y), 140);
    EXPECT_EQ(rider(c.kind, unit_field::heading), 45);
    EXPECT_NE(row_23_seen().find(std::string(51, ' ') + c.notice), std::string::npos)
        << row_23_seen();
    EXPECT_EQ(clips().size(), heard_before + 1);  // the embark order alone
  }
}

TEST_F(EmbarkingTest, OnlyArmiesFightersAndFighterBombersBoardAndOnlyWhatWasFound) {
  for (int k : {kind::ship, kind::carrier, kind::sub, kind::bomber, kind::icbm, kind::boomer}) {
    SCOPED_TRACE(k);
    // The stale 7 has to survive: these kinds are turned down before the carrier's load is read,
    // although the ship has room.
    found_carrier_load = 7;
    carry_result = 1;
    board(k, kind::ship, 0);
    EXPECT_EQ(carry_result, 0);
    EXPECT_EQ(found_carrier_load, 7);
    EXPECT_EQ(field(1, kind::ship, 5, unit_field::load), 0);
  }
  act(1, kind::army, 0, 290, 140);
  found_carrier_kind = 0;
  embark_unit();
  EXPECT_EQ(carry_result, 0);
  // The clips add up over the whole test, so this also shows that none of the refused kinds set
  // off the order voice.
  EXPECT_TRUE(clips().empty());
}

TEST_F(EmbarkingTest, TheOrderIsVoicePauseLoadVoiceNoticeThenTheLinkAndAPause) {
  const double start = device.now();
  look_at_row_23(1.5 + 0.5);
  board(kind::army, kind::ship, 0);
  const auto sounds = device.records_of("sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].detail, "sound\\Vembarkorder.wav");
  EXPECT_NEAR(sounds[0].at - start, 0, 0.01);
  EXPECT_EQ(sounds[1].detail, "sound\\Vmarine.wav");
  EXPECT_NEAR(sounds[1].at - start, 1.5, 0.01);
  EXPECT_NE(row_23_seen().find(std::string(51, ' ') + "Marine"), std::string::npos);
  // The notice holds 64/60 and its blank field 32/60 of a delay unit; then the link's pause.
  EXPECT_NEAR(device.now() - start, 1.5 + 1.6 + 1, 0.02);
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(message_code, 3.004f);
}

TEST_F(EmbarkingTest, AnArmyBoardingABomberIsAnnouncedAirborne) {
  look_at_row_23(1.5 + 0.5);
  board(kind::army, kind::bomber, 4);
  EXPECT_EQ(clips(), (std::vector<std::string>{"sound\\Vembarkorder.wav", "sound\\Vairborn.wav"}));
  EXPECT_NE(row_23_seen().find("Army Airborn"), std::string::npos);
}

TEST_F(EmbarkingTest, AnAircraftBoardingACarrierHearsTheSignalAndNoNotice) {
  // The carrier is empty, so the fighter is taken and the sounds are those of a successful
  // boarding.
  board(kind::fighter, kind::carrier, 0);
  EXPECT_EQ(clips(), (std::vector<std::string>{"sound\\Vembarkorder.wav", "sound\\Vonboard.wav"}));
  const auto tones = device.records_of("tone");
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].detail, "6000 Hz 5 ticks");
}

}  // namespace
