// Clicks as a player makes them in the order loop: a quick click is one step, a quick right
// click starts speed mode, two of them take the move back, and a long hold still reads as held.
#include <gtest/gtest.h>

#include "order_loop_fixture.h"
#include "platform/headless/headless_device.h"
#include "support/clock_deadline.h"
#include "turn/order_loop.h"

namespace {

using namespace game;

class QuickClickTest : public turn_test::OrderLoopTest {};

// A pass of the order loop draws and pauses between its reads of the mouse: a click falls
// anywhere in it, and lasts a good deal less than the pass or well beyond it.
TEST_F(QuickClickTest, AClickAnywhereInAPassGivesOneStep) {
  device.mouse_move_at(0, 420, 160);
  for (double held : {0.05, 0.15, 1.0}) {
    for (double into_pass : {0.0, 0.03, 0.06, 0.1, 0.15, 0.2}) {
      SCOPED_TRACE(testing::Message() << held << " s held, " << into_pass << " s into a pass");
      act(kind::army, 0, 250, 140);
      double pressed = -1;
      device.on_wait("the order loop", [&] {
        // The first pass is under way: the click comes in the next one.
        device.on_wait("the order loop", [&] {
          pressed = device.now() + into_pass;
          device.mouse_button_at(pressed, 1, true);
          device.mouse_button_at(pressed + held, 1, false);
        });
      });
      EXPECT_EQ(run_order_loop(), Next::MoveCheck);
      EXPECT_GE(device.now(), pressed + held);  // the click counts on its release
      EXPECT_EQ(check_and_commit_move(), Next::Combat);
      EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250 + 19);
      EXPECT_EQ(speed_mode, 0);
    }
  }
}

TEST_F(QuickClickTest, AQuickRightClickStartsSpeedMode) {
  device.mouse_move_at(0, 420, 160);
  for (double into_pass : {0.0, 0.06, 0.15}) {
    SCOPED_TRACE(into_pass);
    act(kind::army, 0, 250, 140);
    device.on_wait("the order loop", [&] {
      device.on_wait("the order loop", [&] { device.click_at(device.now() + into_pass, 2); });
    });
    EXPECT_EQ(run_order_loop(), Next::MoveCheck);
    EXPECT_EQ(speed_mode, 1);
    EXPECT_EQ(step_length, kind_top_speed(kind::army));
    EXPECT_EQ(aim_x, 250 + 19);
  }
}

// The move's second right click takes the speed run back to where the move began, however long
// each press lasts.
TEST_F(QuickClickTest, TwoQuickRightClicksUndoAsTwoHeldOnesDo) {
  for (double held : {0.05, 0.5}) {
    SCOPED_TRACE(held);
    act(kind::army, 0, 250, 140);
    const std::size_t from = device.records().size();
    const double t = device.now();
    device.mouse_move_at(t + 0.2, 320, 170);  // a short step south each pass, on the land
    for (double at : {t + 0.5, t + 1.5}) {
      device.mouse_button_at(at, 2, true);
      device.mouse_button_at(at + held, 2, false);
    }
    Next next = Next::MoveCheck;
    for (int pass = 0; pass < 50 && next == Next::MoveCheck; ++pass) {
      next = run_order_loop();
      if (next == Next::MoveCheck) {
        EXPECT_EQ(check_and_commit_move(), Next::Orders);
      }
    }
    EXPECT_EQ(next, Next::EndMove);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250);
    EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140);
    EXPECT_EQ(count("melody", "o2L8c", from), 1);
  }
}

// Speed mode started with a quick right click, the pointer then brought down onto the command
// bar (out of action in speed mode) and a quick left click there: the click ends the speed run
// with its long step, at once.
TEST_F(QuickClickTest, AQuickLeftClickWithThePointerOnTheBarEndsASpeedRun) {
  const testing_support::ClockDeadline deadline(device, 30);
  device.mouse_move_at(0.2, 420, 160);
  device.click_at(0.5, 2);
  device.mouse_move_at(1.0, 420, 450);
  device.click_at(1.5, 1);
  int passes_by_2s = -1;
  device.at(2.0, [&] { passes_by_2s = device.waits_in("the order loop"); });
  ASSERT_NO_THROW(run_unit_phase());
  EXPECT_EQ(acting_number, 11);
  EXPECT_EQ(device.waits_in("the order loop"), passes_by_2s);  // none after the click's pass
  // The top speed's step toward the clamped pointer, down and to the right on the land.
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250 + 28);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140 + 28);
  EXPECT_EQ(speed_mode, 0);
}

}  // namespace
