// The heading of the steering offset and its mirror for a step across a pole.
#include <gtest/gtest.h>

#include "turn/pointer.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using turn_test::TurnTest;
using HeadingTest = TurnTest;

TEST_F(HeadingTest, HeadingsOfTheEightDirectionsAndBothSidesOfEveryBoundary) {
  struct Case {
    float dx, dy, heading, flipped;
  };
  const Case cases[] = {
      // The eight directions; on either side of the centre's row.
      {0, -50, 0, 180},
      {-50, -50, 45, 135},
      {-50, -1, 90, 90},
      {-50, 1, 90, 90},
      {-50, 50, 135, 45},
      {0, 50, 180, 0},
      {50, 50, 225, 315},
      {50, 1, 270, 270},
      {50, -1, 270, 270},
      {50, -50, 315, 225},
      {-100, -1, 90, 90},
      {-100, 1, 90, 90},
      {100, -1, 270, 270},
      {100, 1, 270, 270},
      // The nearest whole offsets on each side of each sector boundary.
      {-41, -99, 0, 180},
      {-29, -70, 45, 135},
      {-70, -29, 45, 135},
      {-99, -41, 90, 90},
      {-99, 41, 90, 90},
      {-70, 29, 135, 45},
      {-29, 70, 135, 45},
      {-41, 99, 180, 0},
      {41, 99, 180, 0},
      {29, 70, 225, 315},
      {70, 29, 225, 315},
      {99, 41, 270, 270},
      {99, -41, 270, 270},
      {70, -29, 315, 225},
      {29, -70, 315, 225},
      {41, -99, 0, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
    delta_x = c.dx;
    delta_y = c.dy;
    compute_heading();
    EXPECT_EQ(acting_heading, c.heading);
    EXPECT_EQ(heading_flipped, c.flipped);
    EXPECT_EQ(delta_x, c.dx);
    EXPECT_EQ(delta_y, -c.dy);
  }
}

TEST_F(HeadingTest, OnTheCentresRowNothingChanges) {
  for (float dx : {-100.0f, 0.0f, 37.0f}) {
    acting_heading = 135;
    heading_flipped = 45;
    delta_x = dx;
    delta_y = 0;
    compute_heading();
    EXPECT_EQ(acting_heading, 135);
    EXPECT_EQ(heading_flipped, 45);
    EXPECT_EQ(delta_y, 0);
    EXPECT_EQ(delta_x, dx);
  }
}

}  // namespace
