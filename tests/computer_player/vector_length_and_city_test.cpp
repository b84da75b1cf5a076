// The vector length and the city lookup of the computer player.
#include <gtest/gtest.h>

#include <cmath>

#include "computer_player/computer_player.h"
#include "platform/errors.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using namespace game;
using testing_support::GameTest;

class VectorAndCityTest : public GameTest {};

TEST_F(VectorAndCityTest, TheLengthOfAVector) {
  const struct {
    float dx, dy, length;
  } cases[] = {{3, 4, 5},
               {-3, -4, 5},
               {0, -7, 7},
               {0.5f, 0, 0.5f},
               {0, 0, 0},
               {-620, 0, 620},
               {1, 1, std::sqrt(2.0f)}};
  for (const auto& c : cases) {
    delta_x = c.dx, delta_y = c.dy;
    compute_vector_length();
    EXPECT_EQ(vector_len, c.length) << c.dx << ", " << c.dy;
    EXPECT_EQ(delta_x, c.dx);
    EXPECT_EQ(delta_y, c.dy);
  }
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(VectorAndCityTest, ACityIsFetchedByItsIndexRoundedToEven) {
  for (int c = 1; c <= 30; ++c) {
    cities(c, city_field::owner) = static_cast<float>(c % 7);
    cities(c, city_field::x) = static_cast<float>(10 * c);
    cities(c, city_field::y) = static_cast<float>(c + 100);
  }
  const struct {
    float index;
    float owner, x, y;
  } cases[] = {
      {2.5f, 2, 20, 102}, {3.5f, 4, 40, 104}, {30.5f, 2, 300, 130}, {-0.5f, 0, 0, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    city_index = c.index;
    get_city();
    EXPECT_EQ(victim_color, c.owner) << c.index;
    EXPECT_EQ(point_x, c.x) << c.index;
    EXPECT_EQ(point_y, c.y) << c.index;
  }
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(VectorAndCityTest, AnIndexPastTheCitiesIsAnErrorAndReadsNothing) {
  expect_error(9);
  cities(1, city_field::x) = 50;
  for (float index : {31.0f, -1.0f}) {
    platform::reset_error_state();
    city_index = index;
    point_x = point_y = victim_color = 9;
    get_city();
    EXPECT_EQ(platform::pending_error_code(), 9);
    EXPECT_EQ(victim_color, 0);
    EXPECT_EQ(point_x, 0);
    EXPECT_EQ(point_y, 0);
    EXPECT_EQ(city_index, index);
  }
}

}  // namespace
