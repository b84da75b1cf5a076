// The city danger survey: armies weighed by their path to each city, and the marks of the cities
// that other empires outweigh.
#include <gtest/gtest.h>

#include "computer_player/computer_player.h"
#include "display/map_fixture.h"
#include "platform/draw.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace {

using namespace game;

class CityDangerTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    init_tables();
    cities.fill(0);  // no stored positions: each test places its own cities
    empire_count = 3;
    city_count = 30;
    for (int e = 1; e <= 3; ++e) empire_color(e) = static_cast<float>(10 + e);
  }
  static void army(int empire, int number, float x, float y) {
    units(empire, kind::army, number, unit_field::x) = x;
    units(empire, kind::army, number, unit_field::y) = y;
  }
  static void city(int c, int owner, float x, float y) {
    cities(c, city_field::owner) = static_cast<float>(owner);
    cities(c, city_field::x) = x;
    cities(c, city_field::y) = y;
  }
  // A long strip of land along the bottom of the map, on every page the game reads terrain from.
  static void long_land_strip() {
    for (int page : {3, 0, 2}) {
      platform::select_pages(screen_image, page, 0);
      platform::draw_line(10, 300, 630, 340, 8, platform::LineKind::FilledBox);
    }
    for (int x = 10; x <= 630; ++x)
      for (int y = 300; y <= 340; ++y) terrain(x, y) = 8;
    platform::select_pages(screen_image, 0, 0);
  }
};

TEST_F(CityDangerTest, TheOwnersArmiesAreWeighedApartFromEveryoneElses) {
  city(1, 2, 201, 101);
  army(1, 0, 251, 101);  // 50 away: 16 against
  army(1, 1, 191, 101);  // 10 away across the sea: not weighed
  army(2, 0, 221, 101);  // 20 away: 64 for
  army(2, 1, 297, 173);  // 120 away: 1 for
  army(3, 0, 281, 161);  // 100 away: 4 against
  army(3, 1, 501, 101);  // 300 away, over the sea: nothing
  show_city_danger();
  EXPECT_EQ(city_own_strength(1), 65);
  EXPECT_EQ(city_enemy_strength(1), 20);
  EXPECT_EQ(city_index, 31);
}

TEST_F(CityDangerTest, AnArmysWeightFallsInBandsOfItsTopSpeedBeyondItsReach) {
  long_land_strip();
  const struct {
    float distance, weight;
  } cases[] = {{0, 64},    {35.5f, 64}, {36, 64},    {36.5f, 16}, {76, 16},
               {76.5f, 4}, {116, 4},    {116.5f, 1}, {156, 1},    {156.5f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    units.fill(0);
    city(1, 0, 30, 320);  // neutral: every army counts against it
    army(1, 0, 30 + c.distance, 320);
    show_city_danger();
    EXPECT_EQ(city_enemy_strength(1), c.weight);
    EXPECT_EQ(city_own_strength(1), 0);
  }
}

TEST_F(CityDangerTest, TheSurplusOfTheOthersColoursTheCitysSquare) {
  const struct {
    float enemy, own, colour;
    bool marked;
  } cases[] = {{0, 0, 0, false}, {16, 64, 0, false}, {1, 0, 9, true},  {2, 0, 9, true},
               {3, 0, 2, true},  {8, 0, 2, true},    {9, 0, 14, true}, {32, 0, 14, true},
               {33, 0, 4, true}, {80, 16, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemy << " against " << c.own);
    platform::copy_page(3, 0);
    platform::select_pages(screen_image, 0, 0);
    city_index = 5;
    point_x = 250;
    point_y = 140;
    city_enemy_strength(5) = c.enemy;
    city_own_strength(5) = c.own;
    placement_spread = 6;
    mark_city_danger();
    EXPECT_EQ(danger_color, c.colour);
    EXPECT_EQ(placement_spread, c.marked ? 1 : 6);
    // The dot on the city and the square's corner two pixels out, in the band's colour.
    EXPECT_EQ(pixel(0, 250, 140), c.marked ? c.colour : 8);
    EXPECT_EQ(pixel(0, 248, 138), c.marked ? c.colour : 8);
  }
}

TEST_F(CityDangerTest, AMarkClearsThePlacementSpreadAndNoMarkLeavesItButOne) {
  city(1, 1, 250, 140);
  army(2, 0, 260, 140);
  placement_spread = 6;
  show_city_danger();
  EXPECT_EQ(placement_spread, 0);

  units.fill(0);
  placement_spread = 6;
  show_city_danger();
  EXPECT_EQ(placement_spread, 6);
  placement_spread = 1;
  show_city_danger();
  EXPECT_EQ(placement_spread, 0);
}

TEST_F(CityDangerTest, ArmyPathsAreTestedAgainstTheSeaWhicheverPhaseCallsTheSurvey) {
  city(1, 2, 201, 101);
  army(1, 1, 191, 101);  // 10 away across the sea
  army(1, 2, 231, 101);  // 30 away over land
  blocking_color = 8;    // as a ship's phase leaves it
  acting_kind = kind::ship;
  aim_wrapped = 1;
  show_city_danger();
  EXPECT_EQ(city_enemy_strength(1), 64);
  EXPECT_EQ(blocking_color, 8);
  EXPECT_EQ(acting_kind, kind::ship);
  EXPECT_EQ(aim_wrapped, 1);
}

}  // namespace
