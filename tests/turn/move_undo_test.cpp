// Taking a move back with two right clicks, counted one change a pass from the button state the
// previous pass read.
#include <gtest/gtest.h>

#include "order_loop_fixture.h"

namespace {

using namespace game;
using platform::kMouseRight;

class MoveUndoTest : public turn_test::OrderLoopTest {
 protected:
  // Where the move check stored the unit's last step.
  static void store_step(float x) {
    units(1, kind::army, 0, unit_field::x) = x;
    units(1, kind::army, 0, unit_field::heading) = 90;
  }
  void expect_undone() {
    EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::heading), 0);
    EXPECT_EQ(count("melody", "o2L8c"), 1);
  }
};

TEST_F(MoveUndoTest, EachPassMakesAtMostOneChangeOfThePhase) {
  struct Case {
    float phase, right;
    float after;
    bool undone;
  };
  const Case cases[] = {
      {0, 0, 0, false}, {0, 1, 1, false}, {1, 0, 2, false}, {1, 1, 1, false},
      {2, 0, 2, false}, {2, 1, 3, false}, {3, 1, 3, false}, {3, 0, 3, true},
  };
  speed_mode = 1;  // every pass that is not undone goes on to the move check
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", right " << c.right);
    store_step(270);
    undo_click_phase = c.phase;
    mouse_right = c.right;
    EXPECT_EQ(run_order_loop(), c.undone ? Next::EndMove : Next::MoveCheck);
    EXPECT_EQ(undo_click_phase, c.after);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::x), c.undone ? 250 : 270);
  }
  expect_undone();
  // The undoing pass ends before the aim: no kind tone after the last note.
  EXPECT_LT(device.records_of("tone").back().at, device.records_of("melody").back().at);
}

// Press, release, press, release, each read by one pass's poll: the first press starts speed
// mode, and the pass after the second release puts the unit back where its move began.
TEST_F(MoveUndoTest, TheSecondRightClickTakesTheMoveBack) {
  move_to(420, 160);
  button(kMouseRight, true);
  EXPECT_EQ(run_order_loop(), Next::MoveCheck);
  EXPECT_EQ(speed_mode, 1);
  EXPECT_EQ(undo_click_phase, 0);
  store_step(269);
  const bool presses[] = {false, true, false};
  for (int pass = 0; pass < 3; ++pass) {
    button(kMouseRight, presses[pass]);
    EXPECT_EQ(run_order_loop(), Next::MoveCheck);
    EXPECT_EQ(undo_click_phase, pass + 1);
    store_step(289);
  }
  EXPECT_EQ(run_order_loop(), Next::EndMove);
  expect_undone();
  EXPECT_EQ(acting_x, 250);  // the loaded position is what the undo restores
}

// The clicks as the passes read them, one button state a pass: the stored step's north-south
// part goes back with its east-west part.
TEST_F(MoveUndoTest, TwoRightClicksPutBackTheStartsYAsWellAsItsX) {
  struct Case {
    const char* name;
    float step_x, step_y;
  };
  const Case cases[] = {
      {"due south", 250, 160},
      {"north-east", 262, 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    act(kind::army, 0, 250, 140);
    speed_mode = 1;
    undo_click_phase = 0;
    Next last = Next::MoveCheck;
    for (const float right : {1.0f, 0.0f, 1.0f, 0.0f}) {
      units(1, kind::army, 0, unit_field::x) = c.step_x;
      units(1, kind::army, 0, unit_field::y) = c.step_y;
      mouse_right = right;
      last = run_order_loop();
    }
    EXPECT_EQ(last, Next::EndMove);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140);
  }
}

}  // namespace
