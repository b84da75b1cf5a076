// Threat rings: what counts as a threat at the aim point, and the rings drawn around it.
#include "combat/threat_rings.h"
#include "battle_scene.h"

namespace {

using namespace game;
using combat_test::BattleTest;

// Places units and cities around a fixed aim point, calls draw_threat_rings, and checks the number
// it leaves in threat_count and the pixels it leaves on pages 0 and 1. The input is all shared
// state: the aim point, the acting empire and kind, ai_turn, and the unit and city tables, so each
// must be set before the call. The early tests look at the count alone, the later ones at the
// rings. Page 3 serves as the untouched background that drawn pages are restored from and compared
// with.
class ThreatRingsTest : public BattleTest {
 protected:
  static constexpr float kAimX = 400, kAimY = 200;

  void SetUp() override {
    BattleTest::SetUp();
    // The work page starts as a copy of the background, since the ring tests compare its pixels
    // with page 3.
    platform::copy_page(3, 1);
    // No city in play unless a test places one.
    for (int c = 1; c <= 30; ++c) cities(c, city_field::x) = cities(c, city_field::y) = 0;
    aim_x = kAimX;
    aim_y = kAimY;
    acting_empire = kRed;
    // A human turn, so that rings are drawn as well as counted.
    ai_turn = 0;
  }

  // The city stands on the aim point's own row, so the size of dx is its distance. All five fields
  // are written, so a test can reuse one city for case after case with nothing left over.
  static void place_city(int city, int owner, int order, float dx, float progress = 0) {
    cities(city, city_field::owner) = owner;
    cities(city, city_field::order_kind) = order;
    cities(city, city_field::progress) = progress;
    cities(city, city_field::x) = kAimX + dx;
    cities(city, city_field::y) = kAimY;
  }
};

// A unit counts up to two pixels beyond its reach, provided its kind, and for bomb carriers its
// load, can hurt the acting kind. A sub reaches 46, so it counts at 48 and no longer at 49. The
// limit is tested from both sides because the slack is easily lost in a change.
TEST_F(ThreatRingsTest, AnEnemyUnitCountsWhenItsReachCoversTheAimPoint) {
  struct Case {
    const char* name;
    int acting;
    int empire, kind;
    float load, dx;
    float count;
  };
  const Case cases[] = {
      {"a ship at reach + 2 from an army", kind::army, kHunk, kind::ship, 0, 38, 1},
      {"a ship one pixel further", kind::army, kHunk, kind::ship, 0, 39, 0},
      {"a sub at reach + 2 from a ship", kind::ship, kHunk, kind::sub, 0, 48, 1},
      {"a sub one pixel further", kind::ship, kHunk, kind::sub, 0, 49, 0},
      {"a sub never threatens an army", kind::army, kHunk, kind::sub, 0, 5, 0},
      {"a fighter never threatens a ship", kind::ship, kHunk, kind::fighter, 0, 5, 0},
      {"a fighter-bomber with bombs", kind::army, kHunk, kind::fighter_bomber, 2, 5, 1},
      {"a fighter-bomber without bombs", kind::army, kHunk, kind::fighter_bomber, 0, 5, 0},
      {"a bomber without bombs, at sea", kind::sub, kOgre, kind::bomber, 0, 5, 0},
      {"a bomber carrying an army, at sea", kind::ship, kHunk, kind::bomber, 5, 5, 0},
      {"a bomber carrying an army, on land", kind::army, kHunk, kind::bomber, 5, 5, 1},
      {"a unit of the acting empire", kind::army, kRed, kind::army, 0, 5, 0},
      {"a missile", kind::army, kHunk, kind::icbm, 0, 5, 0},
      // The measure is straight across the map: the world's seam is not crossed.
      {"across the seam", kind::army, kHunk, kind::army, 0, 635 - kAimX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases use different kinds, hence different slots; without this an earlier enemy would stay
    // on the map and could be counted again.
    units.fill(0);
    acting_kind = c.acting;
    // Only the seam case moves the aim: the unit stands at 635 and the aim at 5, which is 630
    // apart when measured straight.
    if (c.dx == 635 - kAimX) aim_x = 5;
    place(c.empire, c.kind, 3, kAimX + c.dx, kAimY);
    units(c.empire, c.kind, 3, unit_field::load) = c.load;
    draw_threat_rings();
    // The count starts afresh on each call: a case expecting 0 can follow one that left 1.
    EXPECT_EQ(threat_count, c.count);
    aim_x = kAimX;
  }
}

// A neutral city's order is ignored and it is taken for an army, with a reach of 36 plus the slack
// of 2. An enemy city with no order has a reach of 0, so only the slack is left: it counts at 2
// and not at 3. A city building bombers counts at sea, although a bomber unit without bombs does
// not.
TEST_F(ThreatRingsTest, AForeignCityThreatensAsTheKindItHasOnOrder) {
  struct Case {
    const char* name;
    int acting;
    int owner, order;
    float dx;
    float count;
  };
  const Case cases[] = {
      {"a neutral city threatens as an army", kind::army, 0, kind::ship, 38, 1},
      {"a neutral city just out of reach", kind::army, 0, kind::ship, 39, 0},
      {"a neutral city never threatens a sub", kind::sub, 0, 0, 5, 0},
      {"an enemy city building subs", kind::ship, kHunk, kind::sub, 48, 1},
      {"an enemy city building bombers, at sea", kind::sub, kHunk, kind::bomber, 5, 1},
      {"an enemy city without an order, close", kind::army, kHunk, 0, 2, 1},
      {"an enemy city without an order, at 3", kind::army, kHunk, 0, 3, 0},
      {"an enemy city building missiles", kind::army, kHunk, kind::icbm, 5, 0},
      {"an own city", kind::army, kRed, kind::army, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    acting_kind = c.acting;
    place_city(9, c.owner, c.order, c.dx);
    draw_threat_rings();
    EXPECT_EQ(threat_count, c.count);
  }
}

// The aim point lies about 14 pixels from (0, 0), well within the 38 at which a neutral city still
// threatens an army, so any city measured there would show in the count.
TEST_F(ThreatRingsTest, ACityTakenOffTheMapIsNeverMeasured) {
  acting_kind = kind::army;
  aim_x = 10;
  aim_y = 10;
  draw_threat_rings();  // thirty neutral cities at (0, 0)
  EXPECT_EQ(threat_count, 0);
}

// Each of the five lies within its own limit for a ship: three units and two cities, one neutral
// and one enemy, share a single count. City 30 is the last in the table, so a scan that stops
// early comes out short.
TEST_F(ThreatRingsTest, UnitsAndCitiesAddUp) {
  acting_kind = kind::ship;
  place(kHunk, kind::ship, 0, kAimX + 10, kAimY);
  place(kOgre, kind::sub, 10, kAimX, kAimY + 40);
  place(kHunk, kind::army, 1, kAimX - 30, kAimY);
  place_city(4, 0, 0, 20);
  place_city(30, kOgre, kind::carrier, -25);
  draw_threat_rings();
  EXPECT_EQ(threat_count, 5);
}

TEST_F(ThreatRingsTest, AUnitsRingIsItsReachInItsOwnersColourOnBothPages) {
  acting_kind = kind::ship;
  place(kHunk, kind::sub, 2, kAimX + 40, kAimY);  // a sub's reach: 30 + 16
  draw_threat_rings();
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pixel(page, 440 + 46, 200), 13);
    EXPECT_EQ(pixel(page, 440, 200 - 46), 13);
    EXPECT_EQ(pixel(page, 440 + 47, 200), pixel(3, 440 + 47, 200));
  }
  // For a unit the two pages get the same circle, pixel for pixel, unlike the rings of a city.
  EXPECT_EQ(in_colour(0, 13), in_colour(1, 13));
  EXPECT_EQ(platform::drawing_page_number(), 0);
}

// The work page gets a whole circle one pixel outside the reach; the visible page a ring of
// arcs at the reach: dots while the city's production has not started, dashes once it has.
TEST_F(ThreatRingsTest, ACitysRingIsDottedUntilItsProductionStarts) {
  acting_kind = kind::army;
  place_city(6, kHunk, kind::army, 0, 0);
  cities(6, city_field::y) = 200;
  draw_threat_rings();
  const auto dots = in_colour(0, 13);
  const auto solid = in_colour(1, 13);
  EXPECT_EQ(pixel(1, 400 + 37, 200), 13);
  EXPECT_EQ(pixel(0, 400 + 36, 200), 13);  // the arc at angle 0
  EXPECT_NE(pixel(0, 400 + 37, 200), 13);

  // Both pages go back to the background first; otherwise the dots of the first call would still
  // be there and the check that the dashes cover them would prove nothing.
  platform::copy_page(3, 0);
  platform::copy_page(3, 1);
  cities(6, city_field::progress) = 1;
  draw_threat_rings();
  const auto dashes = in_colour(0, 13);
  // Progress changes only the visible page; the work page's circle stays the same.
  EXPECT_EQ(in_colour(1, 13), solid);
  EXPECT_LT(dots.size(), dashes.size());
  EXPECT_LT(dashes.size(), solid.size());
  for (const auto& p : dots) EXPECT_TRUE(dashes.count(p)) << p.first << "," << p.second;
  EXPECT_EQ(threat_count, 1);
}

// The unit and the city are both in reach, so the count of 2 shows that ai_turn suppresses the
// drawing and not the measuring. The city's production has started, yet neither page gets even a
// dash.
TEST_F(ThreatRingsTest, AComputerEmpireCountsButDrawsNothing) {
  acting_kind = kind::army;
  place(kHunk, kind::army, 2, kAimX + 20, kAimY);
  place_city(6, kHunk, kind::army, -20, 1);
  ai_turn = 1;
  draw_threat_rings();
  EXPECT_EQ(threat_count, 2);
  EXPECT_TRUE(drawn(0).empty());
  EXPECT_TRUE(drawn(1).empty());
}

}  // namespace
