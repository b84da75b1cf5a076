// The thirty stored cities and the reader of the built-in number list.
#include <cstdint>
#include <string_view>

#include "platform/errors.h"
#include "state/built_in_tables.h"
#include "support/game_test.h"

namespace {

using CityPositionsTest = testing_support::GameTest;

// Checks the loader that fills the city table and the reader that takes one number at a time from
// a comma-separated list. The reader takes a position and moves it past the item it read, but
// leaves it alone on an error. The loader leaves its position in data_read_position, and the
// second test reads on from there.
TEST_F(CityPositionsTest, PlacesEveryStoredPairOnTheMap) {
  game::load_city_positions();

  EXPECT_EQ(game::city_count, 30);
  EXPECT_EQ(game::empire_color(0), 2);
  EXPECT_EQ(game::acting_number, 31);
  EXPECT_EQ(game::data_read_position, 211);
  struct Case {
    int city;
    float x, y;
  };
  // The samples touch all four limits checked below: x 60 at city 1 and 610 at city 30, y 38 at
  // city 12 and 308 at city 9.
  for (const Case& c : {Case{1, 60, 68}, Case{6, 100, 138}, Case{3, 170, 98}, Case{12, 240, 38},
                        Case{9, 190, 308}, Case{30, 610, 298}}) {
    EXPECT_EQ(game::cities(c.city, 1), c.x) << "city " << c.city;
    EXPECT_EQ(game::cities(c.city, 2), c.y) << "city " << c.city;
  }
  for (int city = 1; city <= 30; ++city) {
    EXPECT_GE(game::cities(city, 1), 60);
    EXPECT_LE(game::cities(city, 1), 610);
    EXPECT_GE(game::cities(city, 2), 38);
    EXPECT_LE(game::cities(city, 2), 308);
    for (int field : {0, 3, 4, 5}) EXPECT_EQ(game::cities(city, field), 0);
  }
  for (int field = 0; field <= 5; ++field) EXPECT_EQ(game::cities(0, field), 0);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(CityPositionsTest, AReadPastTheListGivesErrorFourAndZero) {
  // Announced in advance because the harness fails a test that ends with an unexpected error
  // pending.
  expect_error(4);
  game::load_city_positions();
  const float value = game::read_data_value(game::kCityPositionList, game::data_read_position);

  EXPECT_EQ(value, 0);
  EXPECT_EQ(platform::pending_error_code(), 4);
  EXPECT_EQ(game::data_read_position, 211);
}

TEST_F(CityPositionsTest, ReadsEachFormOfListItem) {
  struct Case {
    std::string_view list;
    float value;
    int error;
    // The position after the item and its comma: "12,7," gives 3, and "+.25" with no comma gives
    // its length, 4. A failed read leaves it at 0.
    int32_t position_after;
  };
  // An empty item before a comma is a valid 0, but an empty list is error 4. Malformed text gives
  // error 2, and 1E39, too large for a float, gives error 6.
  const Case cases[] = {
      {"12,7,", 12, 0, 3},   {"-3.5,", -3.5f, 0, 5}, {"+.25", 0.25f, 0, 4}, {"1E3,", 1000, 0, 4},
      {"2d-1,", 0.2f, 0, 5}, {"&H1F,", 31, 0, 5},    {"&o17,", 15, 0, 5},   {",5,", 0, 0, 1},
      {" 5,", 0, 2, 0},      {"1x,", 0, 2, 0},       {"&G1,", 0, 2, 0},     {"1E,", 0, 2, 0},
      {"1E39,", 0, 6, 0},    {"", 0, 4, 0},
  };
  for (const Case& c : cases) {
    platform::reset_error_state();
    int32_t position = 0;
    const float value = game::read_data_value(c.list, position);
    EXPECT_EQ(value, c.value) << c.list;
    EXPECT_EQ(platform::pending_error_code(), c.error) << c.list;
    EXPECT_EQ(position, c.position_after) << c.list;
  }
  // The last case leaves error 4 pending, which would fail the test at its end.
  platform::reset_error_state();
}

}  // namespace
