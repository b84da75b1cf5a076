// The computer player's entry: who counts as a computer empire, what every call of one
// prepares, and the answers to the attack prompt and the command bar.
#include <gtest/gtest.h>

#include <cmath>

#include "computer_player/computer_player.h"
#include "display/pages.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using namespace game;
using testing_support::GameTest;

// Calls run_computer_player with a request in ai_request and reads the answer from the same shared
// state the player's input uses. Request 1 is answered with a left click, 2 with a click on the
// command bar, and other valid requests with a planned move. Empire 3 has a dot in its name and is
// played by the computer, while empire 4 has none and gets -1 back. SetUp fills the state with
// leftovers so that a test can tell what a call clears or loads.
class EntryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A planned move shows its planning view, so the entry needs a screen.
    screen_image = platform::create_image(640, 480, 256);
    work_on_page0();
    empire_name(3) = "Aqua.";
    empire_name(4) = "HUNK ";
    acting_empire = 3, acting_kind = 1, acting_number = 2;
    // Fields 1 and 7 of the acting unit must come back as acting_x 55 and acting_kills 4.
    units(3, 1, 2, 1) = 55;
    units(3, 1, 2, 7) = 4;
    // Leftovers of an earlier search, cleared for a computer empire and left alone for a human
    // one.
    searched = carrier_found = carry_result = found_carrier_kind = 1;
    delay_unit = 1;
  }
};

TEST_F(EntryTest, ADotAnywhereInTheNameMarksAComputerEmpire) {
  const struct {
    const char* name;
    bool computer;
  } cases[] = {{".Pinky ", true}, {"Red.", true}, {"a.b", true},
               {"KONG ", false},  {"", false},    {" Neutral's ", false}};
  for (const auto& c : cases) {
    empire_name(5) = c.name;
    EXPECT_EQ(is_computer_empire(5), c.computer) << '"' << c.name << '"';
  }
}

TEST_F(EntryTest, AHumanEmpireGetsMinusOneAndNothingElse) {
  acting_empire = 4;
  for (float request : {0.0f, 1.0f, 2.0f}) {
    ai_request = request;
    ai_turn = 1;
    mouse_left = 0, bar_button = 7, bar_left = 0;
    run_computer_player();
    EXPECT_EQ(ai_request, -1);
    EXPECT_EQ(ai_turn, 0);
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(bar_button, 7);
    EXPECT_EQ(bar_left, 0);
    EXPECT_EQ(delay_unit, 1);
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(acting_x, 0);
  }
}

TEST_F(EntryTest, TheAttackPromptIsAnsweredWithALeftClick) {
  ai_request = 1;
  run_computer_player();
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(ai_request, 1);
  EXPECT_EQ(ai_turn, 1);
  EXPECT_FLOAT_EQ(delay_unit, 0.1f);
  EXPECT_EQ(searched + carrier_found + carry_result + found_carrier_kind, 0);
  EXPECT_EQ(acting_x, 55);
  EXPECT_EQ(acting_kills, 4);
  EXPECT_EQ(bar_button, 0);
}

TEST_F(EntryTest, TheCommandBarIsAnsweredWithALeftClickOnButtonOne) {
  ai_request = 2;
  // Neither value belongs to the answer, so both must come through unchanged.
  bar_right = 1, bar_choice = 6;
  run_computer_player();
  EXPECT_EQ(bar_button, 1);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(bar_right, 1);
  EXPECT_EQ(bar_choice, 6);
  EXPECT_EQ(mouse_left, 0);
  EXPECT_EQ(ai_request, 2);
  EXPECT_EQ(acting_x, 55);
}

TEST_F(EntryTest, TheRequestIsRoundedToEvenAndANegativeOneIsAnError) {
  expect_error(5);
  // Halves round to the even neighbour: 0.5 becomes 0 and plans, while 1.5 and 2.5 both become 2
  // and answer the bar. -0.5 rounds to zero and is no error, unlike -1.
  const struct {
    float request;
    const char* answer;  // "click", "bar" or "plan"
    int error;
  } cases[] = {{0, "plan", 0},   {0.5f, "plan", 0},    {-0.5f, "plan", 0}, {1.4f, "click", 0},
               {1.5f, "bar", 0}, {2.5f, "bar", 0},     {3, "plan", 0},     {-1, "plan", 5},
               {NAN, "plan", 5}, {INFINITY, "plan", 5}};
  // Static because the trap is a lambda without captures, which could not write to an ordinary
  // local.
  static int trapped;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "request " << c.request);
    platform::reset_error_state();
    platform::install_error_trap([] { trapped = platform::get_error_code(); });
    trapped = 0;
    // A plan sets ai_moved back to 0, which proves below that it ran and that "plan" is not just
    // the lack of another answer.
    mouse_left = 0, bar_button = 0, ai_moved = 1;
    ai_request = c.request;
    run_computer_player();
    const std::string answer = mouse_left == 1 ? "click" : bar_button == 1 ? "bar" : "plan";
    EXPECT_EQ(answer, c.answer);
    // The trap has reported a bad request before the plan, which then ran clear of it.
    EXPECT_EQ(trapped, c.error);
    EXPECT_EQ(platform::pending_error_code(), 0);
    if (answer == "plan") {
      EXPECT_EQ(ai_moved, 0);
    }
  }
}

TEST_F(EntryTest, AnEmpireOutsideTheNamesIsAnErrorAndCountsAsHuman) {
  expect_error(9);
  acting_empire = 11;
  // For a computer empire this request would press button 1, so bar_button staying 0 shows that
  // the bad index got no answer.
  ai_request = 2;
  run_computer_player();
  EXPECT_EQ(platform::pending_error_code(), 9);
  EXPECT_EQ(ai_request, -1);
  EXPECT_EQ(ai_turn, 0);
  EXPECT_EQ(bar_button, 0);
}

}  // namespace
