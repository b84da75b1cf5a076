// The production turn: research draws, order progress, the logistics limit, the unit slot, the
// placement beside the city, the fitted-out record and the one redraw at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/panels.h"
#include "logistics/production.h"
#include "logistics_fixture.h"
#include "platform/numeric.h"
#include "platform/pages.h"

namespace {

using namespace game;
using logistics_test::LogisticsTest;
using platform::Real;

constexpr const char* kTick = "6000 Hz 1 ticks";

class ProductionTest : public LogisticsTest {
 protected:
  // A city whose order of `k` finishes on this turn.
  static void give_finishing_city(int city, float x, float y, float k) {
    give_city(city, 1, x, y, k, kind_cost(k) - 1);
  }
  static int units_of(float empire, float k) {
    int n = 0;
    for (int i = 0; i <= 11; ++i) n += units(empire, k, i, unit_field::x) != 0;
    return n;
  }
};

TEST_F(ProductionTest, OnlyOwnCitiesOnTheMapDrawAndWorkTheirOrders) {
  give_city(1, 1, 250, 140, kind::army, 0);      // one draw, progress 1 of 2
  give_city(2, 2, 250, 150, kind::army, 0);      // another empire's: nothing
  give_city(3, 0, 260, 150);                     // neutral: nothing
  give_city(4, 1, 260, 140, 0, 5);               // no order: two draws, progress kept
  give_city(5, 1, 0, 0, kind::army, 1);          // off the map: nothing, not even its last turn
  give_finishing_city(6, 270, 150, kind::icbm);  // one draw, then two for its spot
  rd_points(1) = 10;
  rd_points(2) = 7;
  platform::set_random_state(4242);
  const std::vector<Real> r = numbers_from(4242, 6);

  produce_for_empire();

  EXPECT_EQ(draws_between(4242, platform::random_state()), 6);
  const Real expected = 10 + platform::floor(2 * r[0]) + platform::floor(2 * r[1]) +
                        platform::floor(4 * r[2]) + 1 + platform::floor(2 * r[3]);
  EXPECT_EQ(rd_points(1), static_cast<float>(expected));
  EXPECT_EQ(rd_points(2), 7);
  EXPECT_EQ(cities(1, city_field::progress), 1);
  EXPECT_EQ(cities(2, city_field::progress), 0);
  EXPECT_EQ(cities(4, city_field::progress), 5);
  EXPECT_EQ(cities(5, city_field::progress), 1);
  EXPECT_EQ(cities(6, city_field::progress), 0);
  // The missile took the two draws after the fourth city's roll.
  EXPECT_EQ(field(1, kind::icbm, 0, unit_field::x), 270 + platform::floor(r[4] * 29 - 14));
  EXPECT_EQ(field(1, kind::icbm, 0, unit_field::y), 150 + platform::floor(r[5] * 29 - 14));
  EXPECT_EQ(force_value(1), 1);
}

TEST_F(ProductionTest, AnOrderYieldsAUnitEveryCostTurns) {
  give_city(1, 1, 250, 140, kind::army, 0);
  give_city(2, 1, 260, 150, kind::icbm, 0);
  struct Turn {
    int armies, missiles;
    float army_progress, force;
  };
  const Turn turns[] = {{0, 1, 1, 1}, {1, 2, 0, 4}, {1, 3, 1, 5}, {2, 4, 0, 8}};
  for (const Turn& t : turns) {
    produce_for_empire();
    EXPECT_EQ(units_of(1, kind::army), t.armies);
    EXPECT_EQ(units_of(1, kind::icbm), t.missiles);
    EXPECT_EQ(cities(1, city_field::progress), t.army_progress);
    EXPECT_EQ(cities(2, city_field::progress), 0);
    EXPECT_EQ(force_value(1), t.force);
  }
  // The orders stay as they were.
  EXPECT_EQ(cities(1, city_field::order_kind), kind::army);
  EXPECT_EQ(cities(1, city_field::required), 2);
}

TEST_F(ProductionTest, TheLimitIsTheExactProductRoundedTiesToEven) {
  struct Case {
    float items;
    int cities;
    int limit;
  };
  // As singles 0.7 lies a little below it and 0.1 a little above: the products 3.5 and 0.5,
  // cut to single first, would give 4 and 0.
  const Case cases[] = {
      {0.5f, 1, 0}, {0.5f, 3, 2}, {0.5f, 5, 2}, {1.5f, 3, 4},
      {1.5f, 5, 8}, {0.7f, 5, 3}, {0.1f, 5, 1}, {-1, 1, -1},
  };
  for (const Case& c : cases) {
    for (int on_map : {c.limit, c.limit + 1}) {
      if (on_map < 0) continue;
      SCOPED_TRACE(testing::Message() << c.items << " x " << c.cities << ", " << on_map);
      clear_play();
      items_per_city = c.items;
      give_finishing_city(1, 250, 140, kind::army);
      for (int i = 2; i <= c.cities; ++i) give_city(i, 1, 210 + 8 * i, 110);
      for (int n = 0; n < on_map; ++n) place_unit(1, kind::army, n, 210 + 5 * n, 170);
      const bool placed = on_map <= c.limit;
      const int ticks = count_heard("tone", kTick);

      produce_for_empire();

      EXPECT_EQ(units_of(1, kind::army), on_map + (placed ? 1 : 0));
      EXPECT_EQ(equipment_count(1), on_map + (placed ? 1 : 0));
      EXPECT_EQ(reserve_count(1, kind::army), placed ? 0 : 1);
      EXPECT_EQ(count_heard("tone", kTick) - ticks, placed ? 0 : 1);
      EXPECT_EQ(force_value(1), 2);  // credited either way
    }
  }
}

TEST_F(ProductionTest, MissilesPassTheLimitAndLeaveTheCountAsItWas) {
  for (int on_map : {2, 3}) {
    SCOPED_TRACE(on_map);
    clear_play();
    items_per_city = 1;  // two cities: a limit of 2
    give_finishing_city(1, 250, 140, kind::icbm);
    give_finishing_city(2, 260, 150, kind::army);
    for (int n = 0; n < on_map; ++n) place_unit(1, kind::ship, n, 50 + 5 * n, 50);

    produce_for_empire();

    const bool army_placed = on_map == 2;
    EXPECT_EQ(units_of(1, kind::icbm), 1);
    EXPECT_EQ(reserve_count(1, kind::icbm), 0);
    EXPECT_EQ(units_of(1, kind::army), army_placed ? 1 : 0);
    EXPECT_EQ(reserve_count(1, kind::army), army_placed ? 0 : 1);
    EXPECT_EQ(equipment_count(1), on_map + (army_placed ? 1 : 0));
  }
}

TEST_F(ProductionTest, LaterCitiesMeetTheRunningCount) {
  items_per_city = 1;  // three cities: a limit of 3
  for (int c = 1; c <= 3; ++c) give_finishing_city(c, 220 + 20 * c, 140, kind::army);
  place_unit(1, kind::ship, 0, 50, 50);
  place_unit(1, kind::ship, 1, 60, 50);
  produce_for_empire();
  // The first two, in city order, take the count to 3 and 4; the third waits in the reserve.
  EXPECT_EQ(field(1, kind::army, 0, unit_field::start_x), 240);
  EXPECT_EQ(field(1, kind::army, 1, unit_field::start_x), 260);
  EXPECT_EQ(units_of(1, kind::army), 2);
  EXPECT_EQ(reserve_count(1, kind::army), 1);
  EXPECT_EQ(equipment_count(1), 4);
}

TEST_F(ProductionTest, AKindWithNoFreeNumberGoesToTheReserve) {
  for (float k : {static_cast<float>(kind::army), static_cast<float>(kind::icbm)}) {
    SCOPED_TRACE(k);
    clear_play();
    give_finishing_city(1, 250, 140, k);
    for (int n = 0; n <= 10; ++n) place_unit(1, k, n, 205 + 5 * n, 170);
    const bool counted = k != kind::icbm;
    const uint32_t before = platform::random_state();
    const int ticks = count_heard("tone", kTick);

    produce_for_empire();

    EXPECT_EQ(reserve_count(1, k), 1);
    EXPECT_EQ(count_heard("tone", kTick) - ticks, 1);
    EXPECT_EQ(field(1, k, 11, unit_field::x), 0);  // number 11 is never used
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(field(1, k, n, unit_field::x), 205 + 5 * n);
    EXPECT_EQ(equipment_count(1), counted ? 11 : 0);
    EXPECT_EQ(draws_between(before, platform::random_state()), 1);  // the research roll only
  }
}

TEST_F(ProductionTest, TheLowestFreeNumberTakesTheUnitAndIsClearedFirst) {
  give_finishing_city(1, 250, 140, kind::army);
  for (int n = 0; n <= 10; ++n) {
    if (n == 3 || n == 7) continue;
    place_unit(1, kind::army, n, 205 + 5 * n, 170);
  }
  // What a unit taken into the reserve left in its slot.
  for (int f = 0; f <= 12; ++f) units(1, kind::army, 3, f) = 9;
  units(1, kind::army, 3, unit_field::x) = 0;
  units(1, kind::army, 7, unit_field::kills) = 5;

  produce_for_empire();

  EXPECT_NE(field(1, kind::army, 3, unit_field::x), 0);
  for (int f :
       {unit_field::heading, unit_field::load, unit_field::carrier_number, unit_field::carrier_kind,
        unit_field::kills, unit_field::guard, unit_field::target_x, unit_field::target_y})
    EXPECT_EQ(field(1, kind::army, 3, f), 0) << f;
  EXPECT_EQ(field(1, kind::army, 7, unit_field::x), 0);
  EXPECT_EQ(field(1, kind::army, 7, unit_field::kills), 5);
}

TEST_F(ProductionTest, EachKindIsFittedOutBesideItsCity) {
  struct Case {
    int k;
    float load, fuel, guard;
    bool at_sea;
  };
  const Case cases[] = {
      {kind::army, 0, 1000, 0, false},   {kind::ship, 0, 1000, 0, true},
      {kind::fighter, 0, 3, 0, false},   {kind::fighter_bomber, 2, 4, 0, false},
      {kind::carrier, 0, 1000, 0, true}, {kind::sub, 0, 1000, 0, true},
      {kind::bomber, 4, 6, 0, false},    {kind::icbm, 0, 10, 1, false},
      {kind::boomer, 0, 100, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    clear_play();
    // On the land block's west edge: land east of x 200, sea west of it.
    give_finishing_city(1, 200, 140, static_cast<float>(c.k));
    const int glue = count_heard("sound", "sound\\glue.wav");
    produce_for_empire();

    const float x = field(1, c.k, 0, unit_field::x), y = field(1, c.k, 0, unit_field::y);
    EXPECT_EQ(pixel(2, static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y))),
              c.at_sea ? 1 : 8);
    EXPECT_EQ(field(1, c.k, 0, unit_field::load), c.load);
    EXPECT_EQ(field(1, c.k, 0, unit_field::fuel), c.fuel);
    EXPECT_EQ(field(1, c.k, 0, unit_field::guard), c.guard);
    EXPECT_EQ(field(1, c.k, 0, unit_field::start_x), 200);
    EXPECT_EQ(field(1, c.k, 0, unit_field::start_y), 140);
    for (int f : {unit_field::heading, unit_field::carrier_number, unit_field::carrier_kind,
                  unit_field::kills, unit_field::target_x, unit_field::target_y})
      EXPECT_EQ(field(1, c.k, 0, f), 0) << f;
    EXPECT_EQ(count_heard("sound", "sound\\glue.wav") - glue, c.at_sea ? 1 : 0);
    EXPECT_EQ(equipment_count(1), c.k == kind::icbm ? 0 : 1);
    EXPECT_EQ(acting_x, x);
    EXPECT_EQ(acting_y, y);
  }
}

TEST_F(ProductionTest, LandSpotsAreWholePixelsWithinTheSquare) {
  for (float k : {static_cast<float>(kind::army), static_cast<float>(kind::icbm)}) {
    const float reach = k == kind::icbm ? 14 : 4;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(testing::Message() << k << " seed " << seed);
      clear_play();
      // At the land block's corner, so most of the square is sea.
      give_finishing_city(1, 200, 100, k);
      platform::set_random_state(seed * 7919);
      produce_for_empire();
      const float x = field(1, k, 0, unit_field::x), y = field(1, k, 0, unit_field::y);
      EXPECT_EQ(x, std::floor(x));
      EXPECT_EQ(y, std::floor(y));
      EXPECT_LE(std::fabs(x - 200), reach);
      EXPECT_LE(std::fabs(y - 100), reach);
      EXPECT_EQ(pixel(2, static_cast<int>(x), static_cast<int>(y)), 8);
    }
  }
}

TEST_F(ProductionTest, CoastIsNoLand) {
  // A sea city ringed by coast strokes with one land pixel among them.
  paint_page2(96, 46, 104, 54, 2);
  paint_page2(103, 47, 103, 47, 8);
  give_finishing_city(1, 100, 50, kind::army);
  produce_for_empire();
  EXPECT_EQ(field(1, kind::army, 0, unit_field::x), 103);
  EXPECT_EQ(field(1, kind::army, 0, unit_field::y), 47);
}

TEST_F(ProductionTest, SeaSquaresGrowByOnePerMissAndSpotsKeepTheirFractions) {
  // Five pixels inside the land block: the first six squares (sides 6 to 11) reach no sea.
  give_finishing_city(1, 205, 140, kind::ship);
  platform::set_random_state(777);
  const std::vector<Real> r = numbers_from(777, 201);
  int used = 1;  // the research roll
  float x = 0, y = 0, side = 5;
  do {
    side += 1;
    x = static_cast<float>(205 + r[used] * side - side / 2);
    y = static_cast<float>(140 + r[used + 1] * side - side / 2);
    used += 2;
  } while (pixel(2, static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))) != 1);
  ASSERT_GE(side, 12);
  ASSERT_NE(x, std::floor(x));

  produce_for_empire();

  EXPECT_EQ(field(1, kind::ship, 0, unit_field::x), x);
  EXPECT_EQ(field(1, kind::ship, 0, unit_field::y), y);
  EXPECT_EQ(placement_spread, side);
}

TEST_F(ProductionTest, NothingNearTheCitySendsTheUnitToTheReserveWithNothingLost) {
  struct Case {
    const char* what;
    int k;
    bool land_everywhere;  // page 2's whole viewport painted land
  };
  const Case cases[] = {
      {"army at sea", kind::army, false},
      {"missile at sea", kind::icbm, false},
      {"ship on a world without sea", kind::ship, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_play();
    if (c.land_everywhere) paint_page2(1, 1, 638, 350, 8);
    give_finishing_city(1, 100, 50, static_cast<float>(c.k));
    give_city(2, 1, 250, 140);
    place_unit(1, kind::army, 4, 250, 150);
    const uint32_t before = platform::random_state();
    const int ticks = count_heard("tone", kTick);

    produce_for_empire();

    EXPECT_EQ(reserve_count(1, c.k), 1);
    EXPECT_EQ(count_heard("tone", kTick) - ticks, 1);
    EXPECT_EQ(field(1, c.k, 0, unit_field::x), 0);  // the slot stays free
    EXPECT_EQ(equipment_count(1), 1);               // the army on the map, nothing more
    EXPECT_EQ(force_value(1), kind_cost(c.k));
    // The research roll, a thousand tries, then the next city's two research draws.
    EXPECT_EQ(draws_between(before, platform::random_state()), 1 + 2000 + 2);
  }
}

TEST_F(ProductionTest, ALoneSeaPixelAnywhereIsFound) {
  paint_page2(1, 1, 638, 350, 8);
  paint_page2(600, 20, 600, 20, 1);
  give_finishing_city(1, 250, 140, kind::sub);
  produce_for_empire();
  EXPECT_EQ(std::nearbyint(field(1, kind::sub, 0, unit_field::x)), 600);
  EXPECT_EQ(std::nearbyint(field(1, kind::sub, 0, unit_field::y)), 20);
  EXPECT_EQ(reserve_count(1, kind::sub), 0);
}

TEST_F(ProductionTest, ACityOffTheMapEndsThePassWithNothingLost) {
  give_city(1, 1, 0, 0, kind::army, 1);
  rd_points(1) = 3;
  work_on_page2();
  const uint32_t before = platform::random_state();
  produce_for_empire();
  EXPECT_EQ(platform::random_state(), before);
  EXPECT_EQ(rd_points(1), 3);
  EXPECT_EQ(cities(1, city_field::progress), 1);
  EXPECT_EQ(reserve_count(1, kind::army), 0);
  EXPECT_EQ(units_of(1, kind::army), 0);
  EXPECT_EQ(force_value(1), 0);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

TEST_F(ProductionTest, TheUnitsOfAPassAppearTogetherAtItsEnd) {
  give_finishing_city(1, 250, 140, kind::army);
  give_finishing_city(2, 200, 120, kind::ship);
  // Working the cities shows nothing: the screen keeps its picture and the clean map is only
  // read.
  show_unit_panel_all_pages();
  const std::vector<uint8_t> clean = platform::screen_page(2).pixels;
  const std::vector<uint8_t> shown = platform::screen_page(0).pixels;
  run_city_production();
  EXPECT_EQ(platform::screen_page(0).pixels, shown);
  EXPECT_EQ(platform::screen_page(2).pixels, clean);
  EXPECT_EQ(platform::drawing_page_number(), 2);

  clear_play();
  give_finishing_city(1, 250, 140, kind::army);
  give_finishing_city(2, 200, 120, kind::ship);
  produce_for_empire();
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  for (int k : {kind::army, kind::ship}) {
    const int x = static_cast<int>(std::lrint(field(1, k, 0, unit_field::x)));
    const int y = static_cast<int>(std::lrint(field(1, k, 0, unit_field::y)));
    EXPECT_EQ(pixel(0, x, y), 13) << k;  // drawn in the empire's colour
  }
}

TEST_F(ProductionTest, AnEmpireWithoutCitiesStillEndsOnTheRedrawnMap) {
  give_city(1, 2, 250, 140, kind::army, 1);
  place_unit(2, kind::army, 0, 250, 150);
  work_on_page2();
  const uint32_t before = platform::random_state();
  produce_for_empire();
  EXPECT_EQ(platform::random_state(), before);
  EXPECT_EQ(cities(1, city_field::progress), 1);
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(pixel(0, 250, 150), 6);  // the other empire's army is on the redrawn map
}

}  // namespace
