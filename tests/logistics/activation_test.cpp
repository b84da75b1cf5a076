// Out of the reserve: the logistics limit, the kind chosen on the command bar, the free number,
// the base city, the spot near it, the fresh record on the map, and every refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "logistics/reserve.h"
#include "logistics_fixture.h"
#include "platform/numeric.h"
#include "platform/pages.h"

namespace {

using namespace game;
using logistics_test::LogisticsTest;
using platform::kMouseLeft;
using platform::kMouseRight;
using platform::Real;

// The tests fill the tables by hand, call activate_reserve() and read the result from the unit
// slot, the reserve count, the recorded sounds, the watched message field and the generator's
// state. The kind to bring out comes from preset_reserve_kind or from a press on the command bar;
// the press has to be queued or scheduled before the call, because the call itself waits for it.
// Sounds pile up within a test, so loops over cases compare counts before and after.
constexpr const char* kTick = "6000 Hz 1 ticks";
constexpr const char* kAskTone = "1000 Hz 1 ticks";
constexpr const char* kVoice = "sound\\Vactivated.wav";

class ActivationTest : public LogisticsTest {
 protected:
  // The bar starts on 12, the reserve button, so a later bar_choice of -1 shows that the call
  // cleared it.
  void SetUp() override {
    LogisticsTest::SetUp();
    ai_turn = 0;
    bar_choice = 12;
  }

  // The kind button pressed with the left mouse button, as the bar will read it.
  static void press_kind(int k) {
    // The move comes first because button() takes its position from the newest mouse event;
    // swapped, the press would land where the pointer was before.
    move_to(bar_x(k), bar_y(k));
    button(kMouseLeft, true);
  }
  static void release() { button(kMouseLeft, false); }

  static bool placed(float k, float n) { return units(1, k, n, unit_field::x) != 0; }
};

TEST_F(ActivationTest, TheLimitIsTheExactProductUnrounded) {
  struct Case {
    float items, cities, on_map;
    bool passes;
  };
  // A unit may come out while the number on the map is not above items times cities: 2.5 x 3 = 7.5
  // lets 7 pass and stops 8. The product 0.7f x 10 is about 6.9999999; rounded to a single it
  // would become 7 and let 7 pass.
  const Case cases[] = {
      {2, 3, 6, true},     {2, 3, 7, false},     {2.5f, 3, 7, true}, {2.5f, 3, 8, false},
      {0.7f, 10, 6, true}, {0.7f, 10, 7, false},  // 0.7 as a single: just below 7 for 10
      {-1, 1, 0, false},
  };
  give_city(1, 1, 250, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " x " << c.cities << ", " << c.on_map);
    // An army placed by a passing case would still hold number 0 and push the next one to number
    // 1, where placed() is not asked to look.
    units.fill(0);
    items_per_city = c.items;
    cities_held(1) = c.cities;
    equipment_count(1) = c.on_map;
    reserve_count(1, kind::army) = 1;
    preset_reserve_kind = 1;
    const int ticks = count_heard("tone", kTick);
    const auto shown = watch_field3(5);

    activate_reserve();

    EXPECT_EQ(placed(kind::army, 0), c.passes);
    EXPECT_EQ(reserve_count(1, kind::army), c.passes ? 0 : 1);
    EXPECT_EQ(count_heard("tone", kTick) - ticks, c.passes ? 0 : 1);
    if (!c.passes) {
      EXPECT_EQ(*shown, std::vector<std::string>{"FULL Force NOW"});
    }
    EXPECT_EQ(bar_choice, -1);
  }
}

TEST_F(ActivationTest, AnyChoiceButAKindAsksAgainUntilAKindIsPressed) {
  give_city(1, 1, 250, 140);
  reserve_count(1, kind::army) = 1;
  // The city button, purchase ordering, guard, the reserve button itself, the pointer gone
  // from the bar, and at last the army.
  move_to(bar_x(0), bar_y(0));
  button(kMouseLeft, true);
  double t = 0.5;
  for (int b : {10, 11, 12}) {
    // The rounds start at 0.5, 1.0 and 1.5 s, which leaves t at 2.0. The press on the army then
    // comes at 2.6 s, and the clock check after the call fails if an earlier choice was accepted.
    device.mouse_button_at(t, 1, false);
    device.mouse_move_at(t + 0.1, bar_x(b), bar_y(b));
    device.mouse_button_at(t + 0.2, 2, true);
    device.mouse_button_at(t + 0.4, 2, false);
    t += 0.5;
  }
  device.mouse_move_at(t, 300, 300);
  device.mouse_move_at(t + 0.5, bar_x(1), bar_y(1));
  device.mouse_button_at(t + 0.6, 1, true);

  activate_reserve();

  EXPECT_GE(device.now(), t + 0.6);
  EXPECT_TRUE(placed(kind::army, 0));
  EXPECT_EQ(reserve_count(1, kind::army), 0);
  EXPECT_EQ(count_heard("sound", kVoice), 1);  // one activation, however often it asked
  EXPECT_GE(count_heard("tone", kAskTone), 6);
  EXPECT_EQ(bar_choice, -1);
}

TEST_F(ActivationTest, RefusalsLeaveTheReserveAndTheSlotsAsTheyWere) {
  struct Case {
    const char* what;
    int k;
    float in_reserve;
    int slots_taken;           // numbers 0 up to this one taken
    float city_owner, city_x;  // the only city near the empire, at y 50
    bool land_everywhere;      // page 2's whole viewport painted land
    std::string refusal;
    int draws;  // -1: not counted
  };
  // The first two refusals come before any random draw. The next two use up 1000 draws, one per
  // attempt at finding a base. In the last two the base is there but no spot near it suits the
  // kind, and the draws are left uncounted.
  const Case cases[] = {
      {"nothing in reserve", kind::army, 0, 0, 1, 250, false, "NO Reserves", 0},
      {"every number taken", kind::army, 1, 11, 1, 250, false, "FULL Force NOW", 0},
      {"no own city", kind::army, 1, 0, 2, 250, false, "NO BASES?", 1000},
      {"an own city off the map", kind::army, 1, 0, 1, 0, false, "NO BASES?", 1000},
      {"no land near the base", kind::army, 1, 0, 1, 100, false, "NO BASES?", -1},
      {"no sea on the map", kind::carrier, 1, 0, 1, 100, true, "NO BASES?", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_play();
    // Must follow clear_play(), which copies the clean map from page 3 back over page 2.
    if (c.land_everywhere) paint_page2(1, 1, 638, 350, 8);
    give_city(4, c.city_owner, c.city_x, c.city_x == 0 ? 0 : 50);
    reserve_count(1, c.k) = c.in_reserve;
    for (int n = 0; n < c.slots_taken; ++n) place_unit(1, c.k, n, 205 + 5 * n, 170);
    // No cities are held, so the limit is 11 x 0 = 0, and 0 on the map is not above it.
    equipment_count(1) = 0;  // within any limit
    press_kind(c.k);
    const int voices = count_heard("sound", kVoice);
    const uint32_t before = platform::random_state();
    const auto shown = watch_field3(10);

    activate_reserve();
    release();

    EXPECT_EQ(reserve_count(1, c.k), c.in_reserve);
    EXPECT_EQ(units(1, c.k, c.slots_taken, unit_field::x), 0);
    EXPECT_EQ(units(1, c.k, 11, unit_field::x), 0);
    ASSERT_FALSE(shown->empty());
    EXPECT_EQ(shown->back(), c.refusal);
    EXPECT_EQ(count_heard("sound", kVoice) - voices, 0);
    if (c.draws >= 0) {
      EXPECT_EQ(draws_between(before, platform::random_state()), c.draws);
    }
    EXPECT_EQ(bar_choice, -1);
  }
}

TEST_F(ActivationTest, TheLastFreeNumberIsTakenButNeverTheSlotAboveIt) {
  give_city(1, 1, 250, 140);
  reserve_count(1, kind::sub) = 1;
  // Numbers 0 to 9 are taken, which leaves 10 as the last free one. The base lies inland, so the
  // search for a spot also has to reach the sea around the land block.
  for (int n = 0; n <= 9; ++n) place_unit(1, kind::sub, n, 20 + 5 * n, 20);
  preset_reserve_kind = kind::sub;
  activate_reserve();
  EXPECT_TRUE(placed(kind::sub, 10));
  EXPECT_FALSE(placed(kind::sub, 11));
}

TEST_F(ActivationTest, EachKindComesOutFittedAndStandsOnItsGround) {
  struct Case {
    int k;
    float load, fuel;
    bool at_sea;
  };
  const Case cases[] = {
      {kind::army, 0, 1000, false},   {kind::ship, 0, 1000, true},
      {kind::fighter, 0, 3, false},   {kind::fighter_bomber, 2, 4, false},
      {kind::carrier, 0, 1000, true}, {kind::sub, 0, 1000, true},
      {kind::bomber, 4, 6, false},    {kind::icbm, 0, 10, false},
      {kind::boomer, 0, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    clear_play();
    // Land starts at x 200 and the sea ends at 199, so a small square around this base offers
    // ground for both the land and the sea kinds.
    give_city(9, 1, 200, 140);  // on the land block's west edge
    reserve_count(1, c.k) = 2;
    // What a unit taken into the reserve left in slot 0.
    for (int f = 0; f <= 12; ++f) units(1, c.k, 0, f) = 7;
    // Only x is cleared: the slot is free again, but its other fields still hold 7, so one that
    // activation fails to reset shows up.
    units(1, c.k, 0, unit_field::x) = 0;
    press_kind(c.k);
    const int voices = count_heard("sound", kVoice);
    const auto shown = watch_field3(5);

    activate_reserve();
    release();

    const float x = units(1, c.k, 0, unit_field::x), y = units(1, c.k, 0, unit_field::y);
    const int px = static_cast<int>(std::nearbyint(x)), py = static_cast<int>(std::nearbyint(y));
    EXPECT_EQ(pixel(3, px, py), c.at_sea ? 1 : 8);
    EXPECT_EQ(units(1, c.k, 0, unit_field::load), c.load);
    EXPECT_EQ(units(1, c.k, 0, unit_field::fuel), c.fuel);
    EXPECT_EQ(units(1, c.k, 0, unit_field::start_x), x);
    EXPECT_EQ(units(1, c.k, 0, unit_field::start_y), y);
    for (int f : {unit_field::heading, unit_field::carrier_number, unit_field::carrier_kind,
                  unit_field::kills, unit_field::guard, unit_field::target_x, unit_field::target_y})
      EXPECT_EQ(units(1, c.k, 0, f), 0) << f;
    EXPECT_EQ(reserve_count(1, c.k), 1);
    EXPECT_EQ(count_heard("sound", kVoice) - voices, 1);
    EXPECT_EQ(std::count(shown->begin(), shown->end(), "ACTIVATED"), 1);
    // Drawn in the empire's own colour, counted by the panel (a missile is no equipment).
    EXPECT_EQ(pixel(0, px, py), 13);
    EXPECT_EQ(unit_count(1, c.k), 1);
    EXPECT_EQ(equipment_count(1), c.k == kind::icbm ? 0 : 1);
    EXPECT_EQ(bar_choice, -1);
  }
}

TEST_F(ActivationTest, LandSpotsLieFromThreeBelowToFourAboveTheBaseUnrounded) {
  give_city(1, 1, 250, 140);  // land all around
  preset_reserve_kind = 1;
  ai_turn = 1;
  delay_unit = 0.01f;
  float low = 10, high = -10;
  bool fraction = false;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    units.fill(0);
    reserve_count(1, kind::army) = 1;
    platform::set_random_state(seed * 104729);
    activate_reserve();
    for (int f : {unit_field::x, unit_field::y}) {
      const float offset = units(1, kind::army, 0, f) - (f == unit_field::x ? 250 : 140);
      low = std::min(low, offset);
      high = std::max(high, offset);
      fraction = fraction || offset != std::floor(offset);
    }
  }
  EXPECT_GE(low, -3);
  EXPECT_LE(high, 4);
  // An offset is r x 7 - 3, so with r from 0 up to 1 it runs from -3 to 4. Forty seeds give eighty
  // offsets, enough to come within half a pixel of both ends; a narrower square would fail here.
  EXPECT_LT(low, -2.5);
  EXPECT_GT(high, 3.5);
  EXPECT_TRUE(fraction);
}

TEST_F(ActivationTest, ALonePixelFourAboveTheBaseIsInTheSquare) {
  // A sea base ringed by coast whose only land lies 4 above it on both axes: only candidates
  // from 3.5 above upward round to it.
  paint_page2(96, 46, 105, 55, 2);
  // Painted after the coast box, which would otherwise cover it.
  paint_page2(104, 54, 104, 54, 8);
  give_city(1, 1, 100, 50);
  reserve_count(1, kind::fighter) = 1;
  preset_reserve_kind = kind::fighter;
  // Half a pixel out of 7 is a 1 in 14 chance on each axis, so about one try in 196 hits the land
  // pixel and the search has to keep trying.
  activate_reserve();
  const float x = units(1, kind::fighter, 0, unit_field::x);
  const float y = units(1, kind::fighter, 0, unit_field::y);
  EXPECT_TRUE(x >= 103.5f && x <= 104) << x;
  EXPECT_TRUE(y >= 53.5f && y <= 54) << y;
  EXPECT_EQ(reserve_count(1, kind::fighter), 0);
}

TEST_F(ActivationTest, TheNormalRoadDrawsTheBaseThenTwoNumbersPerTry) {
  give_city(17, 1, 250, 140);
  reserve_count(1, kind::army) = 1;
  preset_reserve_kind = 1;
  platform::set_random_state(99);
  // numbers_from() puts the generator back to 99, so activate_reserve() draws these same numbers.
  const std::vector<Real> r = numbers_from(99, 400);
  int tries = 0;
  while (platform::to_integer(r[tries] * 30) != 17) ++tries;
  activate_reserve();
  // The misses, the draw that gives city 17, then x and y. If the third number were the first to
  // give 17, tries would be 2 and the total 5.
  EXPECT_EQ(draws_between(99, platform::random_state()), tries + 1 + 2);
  // Computed in Real, in this order, and cast to float only at the end, because the comparison is
  // exact. A draw of 0.5 gives 3.5 + 250 - 3 = 250.5.
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x),
            static_cast<float>((r[tries + 1] * 7 + 250) - 3));
  EXPECT_EQ(units(1, kind::army, 0, unit_field::y),
            static_cast<float>((r[tries + 2] * 7 + 140) - 3));
}

TEST_F(ActivationTest, EverySeaPlacementStartsFromTheSmallSquare) {
  // Inland first, so the square grows; then by the sea, from a side of 6 again.
  give_city(1, 1, 205, 140);
  reserve_count(1, kind::ship) = 2;
  preset_reserve_kind = kind::ship;
  placement_spread = 11;  // as the unit phase leaves it
  activate_reserve();
  // The base lies 5 pixels inside the west coast. The square reaches half its side each way, so a
  // side of 6 gets to x 202 and a side of 12 to 199, the first sea column.
  ASSERT_GE(placement_spread, 12);
  // Now 5 pixels out at sea: x 192 to 198 is all water, so the first try fits and the side reads 6
  // unless the grown value was carried over.
  cities(1, city_field::x) = 195;
  activate_reserve();
  EXPECT_EQ(placement_spread, 6);
  EXPECT_LE(std::fabs(units(1, kind::ship, 1, unit_field::x) - 195), 3);
  EXPECT_LE(std::fabs(units(1, kind::ship, 1, unit_field::y) - 140), 3);
}

TEST_F(ActivationTest, AComputerEmpireActivatesInSilence) {
  acting_empire = 2;
  give_city(1, 2, 250, 140);
  reserve_count(2, kind::army) = 1;
  ai_turn = 1;
  delay_unit = 0.1f;
  preset_reserve_kind = 1;
  const auto shown = watch_field3(5);
  activate_reserve();
  EXPECT_NE(units(2, kind::army, 0, unit_field::x), 0);
  EXPECT_EQ(count_heard("sound", kVoice), 0);
  EXPECT_EQ(count_heard("tone", kAskTone), 0);
  EXPECT_EQ(std::count(shown->begin(), shown->end(), "ACTIVATED"), 0);
  EXPECT_EQ(bar_choice, -1);
}

}  // namespace
