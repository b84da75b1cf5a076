// Committing a step: the position folded once by a world width, the moved flag and the heading.
#include <gtest/gtest.h>

#include "movement/aiming.h"
#include "movement_fixture.h"

namespace {

using namespace game;

// Checks what commit_move writes when a step ends. SetUp loads ship 3 at (100, 50) and fills its
// other fields with known numbers; each test then sets the aim, and where needed the heading and
// pole values, and calls commit_move. The results are read both from the globals and from the
// ship's record, since the two have to agree.
class CommitMoveTest : public movement_test::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    act(1, kind::ship, 3, 100, 50);
    // Each field gets a number of its own, so a write to the wrong one shows up in the last test.
    for (int f = unit_field::load; f <= unit_field::start_y; ++f)
      units(1, kind::ship, 3, f) = static_cast<float>(f * 10);
  }
};

TEST_F(CommitMoveTest, TheStoredXIsFoldedOnceAndNeverLeftAtZero) {
  struct Case {
    float aim, stored;
  };
  // The fold adds or takes off 640 once, so -700 ends at -60 and 1300 at 660. The test for zero
  // comes after it: -640 folds to 0 and is then stored as 640.
  const Case cases[] = {
      {-0.5f, 639.5f}, {640.5f, 0.5f}, {640, 640},  {0, 640},  // 0 would empty the slot
      {-640, 640},     {-700, -60},    {1300, 660}, {333, 333}, {1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim);
    aim_x = c.aim;
    aim_y = 60;
    commit_move();
    EXPECT_EQ(aim_x, c.stored);
    EXPECT_EQ(field(1, kind::ship, 3, unit_field::x), c.stored);
    EXPECT_EQ(field(1, kind::ship, 3, unit_field::y), 60);
  }
}

TEST_F(CommitMoveTest, TheMovedFlagComparesTheFoldedAimWithTheStartOfTheMove) {
  struct Case {
    float aim_x, aim_y, stored_x, moved;
  };
  // An aim of 740 folds to 100, the starting x, and so counts as no move. Comparing before the
  // fold would report one.
  const Case cases[] = {
      {100, 50, 100, 0}, {740, 50, 100, 0},  {100, 51, 100, 1},
      {101, 50, 101, 1}, {100, -20, 100, 1}, {100, 370, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim_x << "," << c.aim_y);
    // A value that is neither 0 nor 1 shows that the flag is written in both outcomes.
    moved_flag = 7;
    aim_x = c.aim_x;
    aim_y = c.aim_y;
    commit_move();
    EXPECT_EQ(moved_flag, c.moved);
    EXPECT_EQ(field(1, kind::ship, 3, unit_field::y), c.aim_y);  // y is stored as it stands
    EXPECT_EQ(field(1, kind::ship, 3, unit_field::x), c.stored_x);
  }
}

TEST_F(CommitMoveTest, TheHeadingIsMirroredAfterAPoleAndFoldedOnce) {
  struct Case {
    float heading, flipped, pole, stored;
  };
  // With a pole crossed, heading_flipped replaces the heading outright: 90 becomes the given 225.
  // Otherwise one turn of 360 is added or taken off, so 800 stops at 440, and 360 itself stays.
  const Case cases[] = {
      {0, 180, 0, 0},   {315, 180, 0, 315}, {360, 0, 0, 360}, {405, 0, 0, 45},
      {-45, 0, 0, 315}, {800, 0, 0, 440},   {0, 180, 1, 180}, {90, 225, 1, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " pole " << c.pole);
    acting_heading = c.heading;
    heading_flipped = c.flipped;
    pole_crossed = c.pole;
    aim_x = 110;
    aim_y = 40;
    commit_move();
    EXPECT_EQ(acting_heading, c.stored);
    EXPECT_EQ(field(1, kind::ship, 3, unit_field::heading), c.stored);
    EXPECT_EQ(heading_flipped, c.flipped);
    EXPECT_EQ(pole_crossed, c.pole);
  }
}

TEST_F(CommitMoveTest, OnlyThePositionAndHeadingOfTheActingRecordChange) {
  units(1, kind::ship, 3, unit_field::heading) = 135;
  place(1, kind::army, 0, 100, 50);  // a rider on the ship stays where it was
  units(1, kind::army, 0, unit_field::carrier_kind) = kind::ship;
  units(1, kind::army, 0, unit_field::carrier_number) = 3;
  aim_x = 120;
  aim_y = 70;
  commit_move();
  // The acting position has to stay at the start of the move, because the moved flag is worked out
  // against it.
  EXPECT_EQ(acting_x, 100);
  EXPECT_EQ(acting_y, 50);
  for (int f = unit_field::load; f <= unit_field::start_y; ++f)
    EXPECT_EQ(field(1, kind::ship, 3, f), f * 10) << "field " << f;
  EXPECT_EQ(field(1, kind::army, 0, unit_field::x), 100);
  EXPECT_EQ(heading_before_step, 135);  // what a refused boarding puts back
  EXPECT_EQ(field(1, kind::ship, 3, unit_field::heading), 0);
}

}  // namespace
