// The random world: only sea and land, cities on land and apart, the same world for a seed.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/map_choice.h"
#include "state/built_in_tables.h"
#include "support/game_test.h"

namespace {

class RandomWorldTest : public testing_support::GameTest {
 protected:
  // As at the map choice: the stored cities in place, a blank page 3 to draw on.
  void SetUp() override {
    GameTest::SetUp();
    stored_cities();
  }

  static void stored_cities() {
    game::pi = 3.1415927f;
    game::load_city_positions();
  }

  void generate(uint32_t state) {
    platform::select_pages(3, 0);
    platform::set_random_state(state);
    game::generate_random_world();
  }

  std::vector<uint8_t> page3() { return platform::screen_page(3).pixels; }
};

TEST_F(RandomWorldTest, IsSeaAndLandWithCitiesOnLandAndApart) {
  generate(0x3A1200);

  std::array<int, 256> counts{};
  for (uint8_t c : page3()) ++counts[c];
  EXPECT_EQ(counts[1] + counts[8], 640 * 480);
  EXPECT_GT(counts[8], 0);

  platform::Image& page = platform::screen_page(3);
  for (int n = 1; n <= 30; ++n) {
    const float x = game::cities(n, 1), y = game::cities(n, 2);
    EXPECT_GE(x, 20);
    EXPECT_LE(x, 619);
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 309);
    EXPECT_EQ(page.row(static_cast<int>(y))[static_cast<int>(x)], 8) << "city " << n;
    EXPECT_EQ(game::cities(n, 0), 0);
    for (int m = n + 1; m <= 30; ++m) {
      const float dx = x - game::cities(m, 1), dy = y - game::cities(m, 2);
      EXPECT_GE(dx * dx + dy * dy, 1936) << "cities " << n << " and " << m;
    }
  }
  EXPECT_EQ(game::city_count, 30);
  EXPECT_EQ(game::empire_color(0), 2);
  EXPECT_EQ(game::acting_number, 31);
  EXPECT_EQ(game::placement_spread, 31);
  EXPECT_EQ(game::acting_heading, 370);
  EXPECT_EQ(game::carry_result, 1);
  EXPECT_EQ(game::aim_color, 8);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(RandomWorldTest, SameSeedSameWorld) {
  generate(0x12AB00);
  const std::vector<uint8_t> first = page3();
  std::vector<float> first_cities;
  for (int n = 1; n <= 30; ++n) {
    first_cities.push_back(game::cities(n, 1));
    first_cities.push_back(game::cities(n, 2));
  }
  const uint32_t first_state = platform::random_state();

  game::reset_all_variables();
  platform::reset_pages();
  stored_cities();
  generate(0x12AB00);
  EXPECT_EQ(page3(), first);
  for (int n = 1; n <= 30; ++n) {
    EXPECT_EQ(game::cities(n, 1), first_cities[2 * n - 2]);
    EXPECT_EQ(game::cities(n, 2), first_cities[2 * n - 1]);
  }
  EXPECT_EQ(platform::random_state(), first_state);
}

// Of the 65,536 states the clock can seed, nine leave too little land for the random tries
// to place every city; this one used to hang at three cities.
TEST_F(RandomWorldTest, ASeedWithTooLittleLandStillEnds) {
  generate(6182 * 256);

  platform::Image& page = platform::screen_page(3);
  float nearest = 1e9f;
  for (int n = 1; n <= 30; ++n) {
    const float x = game::cities(n, 1), y = game::cities(n, 2);
    EXPECT_GE(x, 20);
    EXPECT_LE(x, 619);
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 309);
    EXPECT_EQ(page.row(static_cast<int>(y))[static_cast<int>(x)], 8) << "city " << n;
    for (int m = n + 1; m <= 30; ++m) {
      const float dx = x - game::cities(m, 1), dy = y - game::cities(m, 2);
      nearest = std::min(nearest, dx * dx + dy * dy);
    }
  }
  // Where no land point keeps the spacing, a city takes the land point farthest from the
  // rest, which on this world comes within a few pixels of the spacing.
  EXPECT_GE(nearest, 1600);
}

TEST_F(RandomWorldTest, SpacingHoldsAtExactlyFortyFourPixels) {
  struct Case {
    float x, y;
    float carry;
  };
  // City 5 is the candidate's slot; city 7 stands at (100, 100), city 20 (not yet replaced) at
  // (300, 200), every other slot far away.
  const Case cases[] = {
      {144, 100, 1},                 // 1936 = 44 squared, straight to the right
      {100, 56, 1},  {140, 115, 0},  // 40^2 + 15^2 = 1825: too close
      {143, 100, 0}, {135, 118, 0},  // 35^2 + 18^2 = 1549
      {300, 244, 1}, {300, 243, 0},  // the slot above still counts at its old position
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 30; ++n) {
      game::cities(n, 1) = 600;
      game::cities(n, 2) = 20 + 10 * n;
    }
    game::cities(7, 1) = 100;
    game::cities(7, 2) = 100;
    game::cities(20, 1) = 300;
    game::cities(20, 2) = 200;
    game::cities(5, 1) = 143;
    game::cities(5, 2) = 100;  // its own old position never counts
    game::acting_number = 5;
    game::acting_x = c.x;
    game::acting_y = c.y;
    game::check_city_spacing();
    EXPECT_EQ(game::carry_result, c.carry) << c.x << "," << c.y;
  }
}

}  // namespace
