// Into the reserve: the support within 16 pixels, who hears and reads what, the booking of the
// unit with the units it carries or the carrier it rides, and the reserve button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logistics/reserve.h"
#include "logistics_fixture.h"

namespace {

using namespace game;
using logistics_test::LogisticsTest;

// Tests stage a small scene, run put_in_reserve or handle_reserve_button once per scene, and read
// the result back from the unit table, the reserve counters and the globals. The acting unit
// exists twice, as a slot in the table and as the acting_ globals, and act_as fills both with the
// same position. Tests that loop over a table call clear_play before act_as, because booked
// expects a counter of exactly 1 and a count left by the previous row would spoil it.
class ReserveTest : public LogisticsTest {
 protected:
  void SetUp() override {
    LogisticsTest::SetUp();
    ai_turn = 1;  // quiet unless a case is about the announcement
  }

  // The acting unit, loaded as the unit phase loads it.
  static void act_as(float kind, float number, float x, float y) {
    place_unit(1, kind, number, x, y);
    acting_kind = kind;
    acting_number = number;
    acting_x = x;
    acting_y = y;
    // Cleared here because booked looks for 1; a guard left set by an earlier row would hide a
    // booking that failed to set it.
    acting_guard = 0;
  }
  // True only when all three effects of a booking are there: the slot emptied by x = 0, the
  // counter raised, and the acting guard set. The counter has to start at 0, so a scene that
  // begins with units in the reserve must check x instead.
  static bool booked(float kind, float number) {
    return units(1, kind, number, unit_field::x) == 0 && reserve_count(1, kind) == 1 &&
           acting_guard == 1;
  }
};

TEST_F(ReserveTest, SupportIsAnOwnArmyNotCarriedOrAnOwnCityWithin16Pixels) {
  struct Case {
    const char* what;
    float acting_x;
    bool army;  // else a city
    float owner, x, y, carried;
    bool supports;
  };
  // The distance is measured straight, not per axis: (116, 100) is exactly 16 from (100, 100) and
  // supports, (116, 101) is about 16.03 and (112, 112) about 16.97, so both fail. It is not
  // wrapped either: from x 4 to x 636 counts as 632, though the two are close together across the
  // map's edge.
  const Case cases[] = {
      {"army 16 away", 100, true, 1, 116, 100, 0, true},
      {"army just over 16", 100, true, 1, 116, 101, 0, false},
      {"army 12 off on each axis", 100, true, 1, 112, 112, 0, false},
      {"another empire's army", 100, true, 2, 101, 100, 0, false},
      {"an army aboard a ship", 100, true, 1, 100, 100, 2, false},
      {"an empty army slot", 100, true, 1, 0, 100, 0, false},
      {"city 16 away", 100, false, 1, 100, 116, 0, true},
      {"another empire's city", 100, false, 2, 100, 100, 0, false},
      {"a neutral city", 100, false, 0, 100, 100, 0, false},
      {"army across the seam", 4, true, 1, 636, 100, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_play();
    act_as(kind::ship, 0, c.acting_x, 100);
    if (c.army) {
      place_unit(c.owner, kind::army, 3, c.x, c.y);
      // The carried value goes in as the carrier's kind, where 0 means the army stands on its own.
      units(c.owner, kind::army, 3, unit_field::carrier_kind) = c.carried;
    } else {
      give_city(5, c.owner, c.x, c.y);
    }
    put_in_reserve();
    EXPECT_EQ(booked(kind::ship, 0), c.supports);
    // A refusal has to leave the unit where it stood, so x is compared with its starting value and
    // not just with nonzero.
    EXPECT_EQ(units(1, kind::ship, 0, unit_field::x), c.supports ? 0 : c.acting_x);
    // The search flag is back at 0 after an accepted booking too, so it cannot serve afterwards to
    // tell whether support was found.
    EXPECT_EQ(support_found, 0);
  }
}

// The scene holds no city and no second army, so the only possible support is the acting army
// itself, at distance 0. With a carrier kind of 2 it falls under the rule that carried armies do
// not support, and the booking is refused.
TEST_F(ReserveTest, AnArmySupportsItselfUnlessItRides) {
  for (float carried : {0.0f, 2.0f}) {
    SCOPED_TRACE(carried);
    clear_play();
    act_as(kind::army, 4, 50, 50);
    units(1, kind::army, 4, unit_field::carrier_kind) = carried;
    put_in_reserve();
    EXPECT_EQ(booked(kind::army, 4), carried == 0);
  }
}

TEST_F(ReserveTest, OnlyAHumanHearsAndReadsTheBookingBothReadARefusal) {
  struct Case {
    float ai_turn;
    bool supported;
    bool voice;
    std::vector<std::string> shown;
  };
  // Voice and text go together for an accepted booking and are both missing on an AI turn. A
  // refusal has no voice, but its text appears whoever is playing.
  const Case cases[] = {
      {0, true, true, {"RESERVED"}},
      {1, true, false, {}},
      {0, false, false, {"Can't, NO ARMY or CITY"}},
      {1, false, false, {"Can't, NO ARMY or CITY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ai_turn << " " << c.supported);
    clear_play();
    ai_turn = c.ai_turn;
    delay_unit = c.ai_turn == 1 ? 0.1f : 1;
    act_as(kind::sub, 2, 150, 60);
    if (c.supported) give_city(3, 1, 150, 70);
    // Taken before the call and subtracted afterwards, so that a voice heard in an earlier row is
    // not counted again.
    const int voices = count_heard("sound", "sound\\vreserve.wav");
    // The watch has to be in place before the call, since the text is already cleared when
    // put_in_reserve returns, as the empty message_text below shows.
    const auto shown = watch_field3(5);
    put_in_reserve();
    EXPECT_EQ(count_heard("sound", "sound\\vreserve.wav") - voices, c.voice ? 1 : 0);
    EXPECT_EQ(*shown, c.shown);
    EXPECT_EQ(booked(kind::sub, 2), c.supported);
    EXPECT_EQ(message_text, "");
    EXPECT_EQ(platform::drawing_page_number(), 0);
  }
}

TEST_F(ReserveTest, AUnitThatNeitherCarriesNorRidesChangesOnlyItsX) {
  act_as(kind::ship, 6, 120, 80);
  // The second and third values repeat the position given to act_as, so the table and the acting
  // globals still agree after the loop overwrites the slot.
  const float kept[] = {45, 120, 80, 0, 900, 0, 0, 2, 0, 0, 0, 110, 75};
  for (int f = 0; f <= 12; ++f) units(1, kind::ship, 6, f) = kept[f];
  // This army, 5 pixels away, is the support. Its counter starts at 3 so that the checks below can
  // show that lending support neither books it nor moves its count.
  place_unit(1, kind::army, 0, 125, 80);
  reserve_count(1, kind::army) = 3;
  put_in_reserve();
  for (int f = 0; f <= 12; ++f)
    EXPECT_EQ(units(1, kind::ship, 6, f), f == unit_field::x ? 0 : kept[f]) << f;
  EXPECT_EQ(acting_guard, 1);
  EXPECT_EQ(reserve_count(1, kind::ship), 1);
  EXPECT_EQ(reserve_count(1, kind::army), 3);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 125);
}

TEST_F(ReserveTest, TheUnitsAboardGoIntoTheReserveWithTheirCarrier) {
  act_as(kind::ship, 3, 100, 100);
  units(1, kind::ship, 3, unit_field::load) = 2;
  // The city is needed as support: the empire's armies in this scene are either carried or empty
  // slots.
  give_city(1, 1, 100, 110);
  // A unit is tied to its carrier by two fields, the kind and the number, and the number is only
  // unique within one empire and kind.
  const auto aboard = [](float empire, float number, float ship) {
    place_unit(empire, kind::army, number, 100, 100);
    units(empire, kind::army, number, unit_field::carrier_kind) = kind::ship;
    units(empire, kind::army, number, unit_field::carrier_number) = ship;
  };
  aboard(1, 0, 3);
  aboard(1, 4, 3);
  aboard(1, 5, 1);                       // aboard another ship
  aboard(2, 6, 3);                       // another empire's army aboard its own ship 3
  place_unit(1, kind::army, 7, 0, 100);  // an empty slot naming the ship
  units(1, kind::army, 7, unit_field::carrier_kind) = kind::ship;
  units(1, kind::army, 7, unit_field::carrier_number) = 3;

  put_in_reserve();

  EXPECT_EQ(reserve_count(1, kind::ship), 1);
  // Only armies 0 and 4 match on owner, carrier and a filled slot. Counting the empty slot 7 as
  // well would give 3.
  EXPECT_EQ(reserve_count(1, kind::army), 2);
  // The link is cleared along with x, so the freed slots no longer name ship 3 as their carrier.
  for (float n : {0.0f, 4.0f}) {
    EXPECT_EQ(units(1, kind::army, n, unit_field::x), 0);
    EXPECT_EQ(units(1, kind::army, n, unit_field::carrier_kind), 0);
    EXPECT_EQ(units(1, kind::army, n, unit_field::carrier_number), 0);
  }
  EXPECT_EQ(units(1, kind::army, 5, unit_field::x), 100);
  EXPECT_EQ(units(1, kind::army, 5, unit_field::carrier_kind), kind::ship);
  EXPECT_EQ(units(2, kind::army, 6, unit_field::x), 100);
  EXPECT_EQ(reserve_count(2, kind::army), 0);
  // The empty slot keeps its old link, which shows that it was passed over and not merely left out
  // of the count.
  EXPECT_EQ(units(1, kind::army, 7, unit_field::carrier_kind), kind::ship);
}

TEST_F(ReserveTest, ARiderLeavesItsCarriersLoadAsIfItHadDisembarked) {
  struct Case {
    int carrier, rider;
    float load_before, load_after;
    float ai_turn;
  };
  // A fighter bomber takes three places of a carrier's load, so 4 falls to 1, while the other
  // riders take one each.
  const Case cases[] = {
      {kind::ship, kind::army, 2, 1, 0},
      {kind::bomber, kind::army, 1, 0, 1},
      {kind::carrier, kind::fighter, 3, 2, 1},
      {kind::carrier, kind::fighter_bomber, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rider << " on " << c.carrier);
    clear_play();
    ai_turn = c.ai_turn;
    delay_unit = 0.01f;
    // Support must come from the city, 10 pixels from the rider, because a riding army cannot
    // support itself.
    give_city(1, 1, 60, 60);
    place_unit(1, c.carrier, 2, 60, 50);
    units(1, c.carrier, 2, unit_field::load) = c.load_before;
    act_as(c.rider, 1, 60, 50);
    units(1, c.rider, 1, unit_field::carrier_kind) = static_cast<float>(c.carrier);
    units(1, c.rider, 1, unit_field::carrier_number) = 2;

    put_in_reserve();

    EXPECT_TRUE(booked(c.rider, 1));
    EXPECT_EQ(units(1, c.rider, 1, unit_field::carrier_kind), 0);
    EXPECT_EQ(units(1, c.rider, 1, unit_field::carrier_number), 0);
    EXPECT_EQ(units(1, c.carrier, 2, unit_field::load), c.load_after);
    EXPECT_EQ(units(1, c.carrier, 2, unit_field::x), 60);
    // Only the rider is booked; its carrier keeps its place on the map and adds nothing to the
    // reserve.
    EXPECT_EQ(reserve_count(1, c.carrier), 0);
  }
}

TEST_F(ReserveTest, TheButtonsLeftClickBooksItsRightClickActivates) {
  struct Case {
    float left, right;
    bool booked, activated;
    float left_after, right_after;
  };
  // The activation uses up the right click by setting it to 0, while a booking leaves both button
  // values as they were, even when both are down.
  const Case cases[] = {
      {1, 0, true, false, 1, 0},
      {1, 1, true, false, 1, 1},  // both down: the left button wins
      {0, 1, false, true, 0, 0},
      {0, 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right);
    clear_play();
    act_as(kind::army, 0, 250, 140);
    give_city(1, 1, 250, 150);
    // One army already waits in the reserve, so that the right click has something to activate.
    reserve_count(1, kind::army) = 1;
    preset_reserve_kind = 1;
    bar_left = c.left;
    bar_right = c.right;
    handle_reserve_button();
    // The helper booked would not work here, since the counter starts at 1 and a booking takes it
    // to 2.
    EXPECT_EQ(units(1, kind::army, 0, unit_field::x) == 0, c.booked);
    // The activation fills the slot that the booking would have freed: number 1 here.
    EXPECT_EQ(units(1, kind::army, 1, unit_field::x) != 0, c.activated);
    EXPECT_EQ(bar_left, c.left_after);
    EXPECT_EQ(bar_right, c.right_after);
  }
}

}  // namespace
