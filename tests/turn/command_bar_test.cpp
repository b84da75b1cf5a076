// The command bar: the button under the pointer, its band above the bar, leaving it, the
// choice handed back, the hover flash and the computer empire's press of button 1.
#include <gtest/gtest.h>

#include <set>

#include "platform/pages.h"
#include "turn/command_bar.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using platform::kMouseLeft;
using platform::kMouseRight;
using turn_test::TurnTest;
using CommandBarTest = TurnTest;

TEST_F(CommandBarTest, APressHandsBackTheButtonUnderThePointerEvenAboveTheBar) {
  struct Case {
    int x, y;
    float button;
  };
  const Case cases[] = {
      {0, 432, 0},    {639, 479, 14},  {127, 440, 0}, {128, 440, 1},  {511, 440, 3},
      {512, 440, 4},  {300, 447, 2},   {300, 448, 7}, {300, 463, 7},  {300, 464, 12},
      {100, 470, 10}, {300, 431, 2},   {300, 417, 2}, {300, 416, -3}, {300, 400, -8},
      {0, 356, -20},  {639, 356, -16}, {0, 368, -20}, {0, 369, -15},  {639, 401, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    move_to(c.x, c.y);
    button(kMouseLeft, true);
    run_command_bar();
    EXPECT_EQ(bar_choice, c.button);
    EXPECT_EQ(bar_button, -1);
    EXPECT_EQ(bar_left, 1);
    EXPECT_EQ(bar_right, 0);
    EXPECT_EQ(mouse_left, 0);
    button(kMouseLeft, false);
  }
  EXPECT_EQ(anim_y, 401 - 432);
}

TEST_F(CommandBarTest, EitherButtonOrBothMakeOneChoiceWithTheirLatches) {
  move_to(300, 470);
  button(kMouseRight, true);
  run_command_bar();
  EXPECT_EQ(bar_choice, 12);
  EXPECT_EQ(bar_left, 0);
  EXPECT_EQ(bar_right, 1);
  button(kMouseLeft, true);
  run_command_bar();
  EXPECT_EQ(bar_choice, 12);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(bar_right, 1);
  EXPECT_EQ(mouse_left, 0);
  EXPECT_EQ(mouse_right, 0);
  EXPECT_EQ(details("pointer"), std::vector<std::string>{"show"});  // still shown
}

TEST_F(CommandBarTest, ThePointerLeavesTheBarOnlyAboveRow356) {
  in_bar = 1;
  bar_choice = 5;
  move_to(300, 356);
  device.mouse_move_at(0.5, 300, 355);
  run_command_bar();
  EXPECT_GE(device.now(), 0.5);  // 356 kept it in the bar
  EXPECT_EQ(in_bar, 0);
  EXPECT_EQ(bar_choice, -1);
  EXPECT_EQ(bar_button, -1);
  EXPECT_EQ(pointer_visible, 0);
  EXPECT_EQ(details("pointer"), (std::vector<std::string>{"show", "hide"}));
  EXPECT_EQ(details("tone"), (std::vector<std::string>{"200 Hz 1 ticks", "100 Hz 1 ticks"}));
}

TEST_F(CommandBarTest, APressInThePassThatLeavesTheBarSelectsNothing) {
  move_to(300, 300);
  button(kMouseLeft, true);
  run_command_bar();
  EXPECT_EQ(bar_choice, -1);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(bar_right, 0);
  EXPECT_EQ(mouse_left, 0);
  EXPECT_EQ(in_bar, 0);
}

TEST_F(CommandBarTest, InSpeedModeTheBarReturnsAtOnceAndTakesNothing) {
  speed_mode = 1;
  in_bar = 1;
  bar_choice = 3, bar_button = 4, bar_left = 1, bar_right = 0, mouse_left = 1, mouse_right = 1;
  move_to(100, 440);
  run_command_bar();
  EXPECT_EQ(in_bar, 1);
  EXPECT_EQ(bar_choice, 3);
  EXPECT_EQ(bar_button, 4);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(bar_right, 0);
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(mouse_right, 1);
  EXPECT_EQ(pointer_visible, 0);
  EXPECT_TRUE(details("pointer").empty());
  EXPECT_TRUE(details("tone").empty());
  EXPECT_EQ(platform::advance_mouse_event(), -1);  // the motion is still unread
}

TEST_F(CommandBarTest, AShownPointerIsNotShownAgainOnEntry) {
  pointer_visible = 1;
  move_to(100, 440);
  button(kMouseLeft, true);
  run_command_bar();
  EXPECT_TRUE(details("pointer").empty());
  EXPECT_TRUE(details("tone").empty());
}

// While the pointer rests on a button, each pass lights that button's own cell with a bar of
// blocks in colour 2. Sampled every millisecond of virtual time, no other cell ever lights.
TEST_F(CommandBarTest, TheHoveredButtonFlashesItsOwnCell) {
  delay_unit = 1;
  for (int n : {0, 3, 4, 5, 9, 11, 14}) {
    SCOPED_TRACE(testing::Message() << "button " << n);
    const int x = 128 * (n % 5) + 60, y = 432 + 16 * (n / 5) + 8;
    std::set<int> lit;
    const double start = device.now();
    for (double t = start; t < start + 1.0; t += 0.001) {
      device.at(t, [&] {
        const platform::Image& page = platform::screen_page(0);
        for (int b = 0; b < 15; ++b) {
          bool solid = true;
          for (int py = 432 + 16 * (b / 5); solid && py < 448 + 16 * (b / 5); ++py)
            for (int px = 128 * (b % 5); solid && px < 128 * (b % 5 + 1); ++px)
              solid = page.pixels[py * 640 + px] == 2;
          if (solid) lit.insert(b);
        }
      });
    }
    in_bar = 1;
    move_to(x, y);
    device.mouse_move_at(start + 1.0, 300, 100);
    run_command_bar();
    EXPECT_EQ(lit, std::set<int>{n});
  }
}

// At a game speed too fast for any pause (as throughout the new-game dialog) a pointer resting
// on a button still leaves the processor to others: every pass rests at least a millisecond.
TEST_F(CommandBarTest, RestingOnAButtonAtNoGameSpeedSleepsUntilThePointerMoves) {
  delay_unit = 0;
  in_bar = 1;
  // Over button 3 for 30 seconds, then the pointer leaves the bar.
  move_to(444, 440);
  device.mouse_move_at(30, 300, 100);
  run_command_bar();
  EXPECT_EQ(in_bar, 0);
  EXPECT_GE(device.now(), 30);
  // A pass for each nap of the player wait, not one every millisecond.
  EXPECT_LE(device.waits_in("the command bar"), 40);
}

TEST_F(CommandBarTest, RestingOnThePurchaseOrderButtonShowsTheCitiesAndFlashesNothing) {
  delay_unit = 1;
  platform::Image& background = platform::screen_page(3);
  for (auto& p : background.pixels) p = 5;
  move_to(60, 470);
  device.mouse_move_at(0.3, 300, 100);
  run_command_bar();
  EXPECT_EQ(platform::screen_page(0).pixels[470 * 640 + 60], 5);  // page 3's picture
  EXPECT_EQ(details("tone"), (std::vector<std::string>{"200 Hz 1 ticks", "100 Hz 1 ticks"}));
}

TEST_F(CommandBarTest, AComputerEmpirePressesTheArmyButtonWhereverThePointerIs) {
  acting_empire = 2;
  for (int y : {470, 400, 300}) {
    SCOPED_TRACE(testing::Message() << "y " << y);
    in_bar = 1;
    move_to(100, y);
    button(kMouseRight, true);
    run_command_bar();
    EXPECT_EQ(bar_choice, 1);
    EXPECT_EQ(bar_button, -1);
    EXPECT_EQ(bar_left, 1);
    EXPECT_EQ(bar_right, 1);
    EXPECT_EQ(ai_request, 2);
    EXPECT_EQ(ai_turn, 1);
    EXPECT_FLOAT_EQ(delay_unit, 0.1f);
    button(kMouseRight, false);
  }
  EXPECT_EQ(in_bar, 0);  // the pointer on the map still ends bar mode
}

TEST_F(CommandBarTest, AHumanEmpiresPassAsksTheComputerPlayerAndGetsNoAnswer) {
  move_to(100, 470);
  button(kMouseLeft, true);
  run_command_bar();
  EXPECT_EQ(bar_choice, 10);
  EXPECT_EQ(ai_request, -1);
  EXPECT_EQ(ai_turn, 0);
}

}  // namespace
