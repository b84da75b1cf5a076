// The passes of the order loop: steering to a left click, speed mode from a right press on, the
// panel step's hand-over, and a loop that waits for the player by name.
#include <gtest/gtest.h>

#include <string>

#include "order_loop_fixture.h"
#include "platform/headless/headless_device.h"
#include "turn/order_loop.h"

namespace {

using namespace game;
using platform::kMouseRight;

class OrderLoopPassTest : public turn_test::OrderLoopTest {};

// The army on the land block, taken up by its unit phase, is steered to the right and clicked:
// one step of its normal speed (19 of 20 pixels at a full deflection) goes to the move check,
// which stores it.
TEST_F(OrderLoopPassTest, AnArmySteeredAndClickedHandsItsStepToTheMoveCheck) {
  device.mouse_move_at(0.5, 420, 160);
  device.click_at(1.0, 1);
  run_unit_phase();
  EXPECT_GE(device.now(), 2.0);
  EXPECT_EQ(acting_number, 11);
  EXPECT_EQ(aim_x, 269);
  EXPECT_EQ(aim_y, 140);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 269);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140);
  EXPECT_EQ(speed_mode, 0);
}

TEST_F(OrderLoopPassTest, WithoutAClickThePhaseWaitsInTheOrderLoopUntilTheScriptRunsOut) {
  device.mouse_move_at(0.5, 420, 160);
  try {
    run_unit_phase();
    ADD_FAILURE() << "the phase ended without an order";
  } catch (const platform::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("the order loop"), std::string::npos) << e.what();
  }
  EXPECT_EQ(acting_number, 0);
}

// The pass that reads the right press steps by the kind's speed; from the next pass on every
// pass steps by its top speed, with the button held or not.
TEST_F(OrderLoopPassTest, SpeedModeStaysOnOnceARightPressStartedIt) {
  move_to(420, 160);
  button(kMouseRight, true);
  EXPECT_EQ(run_order_loop(), Next::MoveCheck);
  EXPECT_EQ(speed_mode, 1);
  EXPECT_EQ(step_length, kind_top_speed(kind::army));
  EXPECT_EQ(aim_x, 250 + 19);
  EXPECT_EQ(text_at(0, 23, 26, 18), "     S P E E D Y  ");
  EXPECT_EQ(run_order_loop(), Next::MoveCheck);
  EXPECT_EQ(aim_x, 250 + 39);
  button(kMouseRight, false);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(run_order_loop(), Next::MoveCheck);
    EXPECT_EQ(speed_mode, 1);
    EXPECT_EQ(aim_x, 250 + 39);
  }
}

TEST_F(OrderLoopPassTest, ThePanelStepHandsOverEveryChoiceAboveMinusOne) {
  struct Case {
    float choice;
    bool dispatched;
  };
  const Case cases[] = {{-1, false}, {-20, false}, {0, true}, {7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    bar_choice = c.choice;
    landing_state = 3;
    EXPECT_EQ(refresh_and_dispatch_panel(), c.dispatched);
    EXPECT_EQ(bar_choice, c.dispatched ? -1 : c.choice);
    EXPECT_EQ(landing_state, 0);  // the landing check ran
    EXPECT_EQ(text_at(2, 23, 26, 25), "          Awaiting Orders");
  }
}

}  // namespace
