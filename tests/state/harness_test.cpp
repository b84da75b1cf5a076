// The shared test harness: waits that trigger scripts, the turn hook, the tables' invariants and
// the strict end of every game test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/game_screen.h"
#include "support/game_test.h"
#include "support/invariants.h"
#include "support/placers.h"
#include "turn/command_bar.h"
#include "turn/keys.h"
#include "turn/pointer.h"

namespace {

using testing_support::GameTest;
using testing_support::place_unit;
using HarnessTest = GameTest;

// Tests the harness that the other game tests stand on. Scripted input and wait actions are queued
// on the device first, then a game routine runs and consumes them. The turn hook counts turns,
// checks the tables and stops endless play. The strict-end tests drive a nested game test by hand
// and expect its failures, so a harness that stopped noticing errors would be caught here.
TEST_F(HarnessTest, AnActionOnAWaitRunsOnceWhenTheGameFirstWaitsThere) {
  int fired = 0;
  device.on_wait("a key", [&] { ++fired; });
  device.key_at(5, platform::plain_key('q'));
  game::wait_key();
  EXPECT_EQ(game::key_text, "q");
  EXPECT_EQ(fired, 1);
  EXPECT_GE(device.waits_in("a key"), 1);
  // A script that follows the game: the key comes as soon as the game asks for one.
  device.on_wait("a key", [this] { device.key_at(device.now(), platform::plain_key('r')); });
  // The action queues its key for the current moment, so the wait should end almost at once
  // instead of after seconds as above.
  const double asked = device.now();
  game::wait_key();
  EXPECT_EQ(game::key_text, "r");
  EXPECT_LT(device.now() - asked, 0.01);
}

// An action for a wait the game never reaches does not hold it in another one for ever.
TEST_F(HarnessTest, AnActionForAnotherWaitLeavesAWaitWithNoInputToFail) {
  device.on_wait("the attack prompt", [] {});
  // With no input left to come, the wait throws instead of running for ever, even though an action
  // is still outstanding.
  EXPECT_THROW(game::wait_key(), platform::ScriptExhausted);
  // The action that never ran keeps the script unfinished.
  EXPECT_FALSE(device.script_done());
}

using HarnessScreenTest = testing_support::GameScreenTest;

TEST_F(HarnessScreenTest, ClicksLandOnTheCityTheUnitAndTheBarButtonAimedAt) {
  testing_support::place_city(5, 1, 250, 140);
  place_unit(2, game::kind::ship, 3, 420, 60);
  testing_support::click_city(device, 0.1, 5);
  testing_support::click_unit(device, 0.5, 2, game::kind::ship, 3, testing_support::Mouse::Right);
  struct Press {
    float x, y, left, right;
  };
  std::vector<Press> presses;
  // Each press is stored at the first read that shows a button down. The inner loop then reads
  // until release, so a held button is not stored twice.
  while (presses.size() < 2) {
    game::read_mouse();
    if (game::mouse_left == 1 || game::mouse_right == 1)
      presses.push_back({game::mouse_x, game::mouse_y, game::mouse_left, game::mouse_right});
    while (game::mouse_left == 1 || game::mouse_right == 1) game::read_mouse();
  }
  EXPECT_EQ(presses[0].x, 250);
  EXPECT_EQ(presses[0].y, 140);
  EXPECT_EQ(presses[0].left, 1);
  EXPECT_EQ(presses[1].x, 420);
  EXPECT_EQ(presses[1].y, 60);
  EXPECT_EQ(presses[1].right, 1);

  // Every button of the bar, with either mouse button.
  for (int n = 0; n <= 14; ++n) {
    SCOPED_TRACE(n);
    // Even buttons are clicked with the left mouse button and odd ones with the right, so both
    // ways are covered over the fifteen.
    const auto button = n % 2 ? testing_support::Mouse::Right : testing_support::Mouse::Left;
    testing_support::click_bar_button(device, device.now(), n, button);
    game::in_bar = 1;
    // Pauses counted in delay units take no time at 0.
    game::delay_unit = 0;
    game::run_command_bar();
    EXPECT_EQ(game::bar_choice, n);
    EXPECT_EQ(n % 2 ? game::bar_right : game::bar_left, 1);
    while (game::mouse_left == 1 || game::mouse_right == 1) game::read_mouse();
  }
}

// The turn loop calls the hook at the start and the end of every empire's turn; here the test
// plays that part.
TEST_F(HarnessTest, TheHookCountsEachEmpireTurnOnceAndStopsTheGameAfterTheTurnsAskedFor) {
  stop_after_turns(3);
  int turns_played = 0;
  // The loop inside has no exit of its own, so run_game can return only because the hook breaks
  // out of it.
  const bool stopped = run_game([&] {
    for (;;) {
      for (game::acting_empire = 1; game::acting_empire <= 2; ++game::acting_empire) {
        game::empire_turn_hook(game::TurnMoment::Start);
        ++turns_played;
        game::empire_turn_hook(game::TurnMoment::End);
      }
    }
  });
  EXPECT_TRUE(stopped);
  // The turns go to empires 1, 2 and 1; play stops before a fourth is counted.
  EXPECT_EQ(turns_played, 3);
  EXPECT_EQ(turns_started(), 3);
  EXPECT_EQ(turns_ended(), 3);
}

TEST(HarnessInvariants, SoundTablesBreakNoRule) {
  // These are plain tests without the game fixture, so they make their own device and clear the
  // tables themselves.
  platform::HeadlessDevice device;
  game::reset_all_variables();
  place_unit(1, game::kind::carrier, 2, 100, 100);
  // The last argument names the carrier by kind and slot; the rider shares its position, as a
  // sound table requires.
  place_unit(1, game::kind::fighter, 0, 100, 100, {game::kind::carrier, 2});
  place_unit(2, game::kind::army, 10, 638, 350);
  EXPECT_TRUE(testing_support::table_invariant_violations().empty());
}

TEST(HarnessInvariants, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture and work only on the global tables.
    void (*spoil)();
    const char* report;
  };
  const Case cases[] = {
      {"a rider whose carrier's slot is empty",
       [] {
         place_unit(1, game::kind::fighter, 0, 100, 100, {game::kind::carrier, 3});
       },
       "rides on carrier"},
      {"a rider of a carrier of another empire",
       [] {
         place_unit(2, game::kind::carrier, 3, 100, 100);
         place_unit(1, game::kind::army, 4, 100, 100, {game::kind::carrier, 3});
       },
       "rides on carrier"},
      {"a NaN in an empty slot",
       [] { game::units(3, game::kind::sub, 1, game::unit_field::fuel) = std::nanf(""); },
       "NaN in field 4"},
      {"a unit off the map", [] { place_unit(1, game::kind::ship, 1, 700, 40); }, "off the map"},
      {"a ship whose load counts an army gone ashore",
       [] {
         place_unit(1, game::kind::ship, 2, 100, 100, {}, 1);
         place_unit(1, game::kind::army, 5, 104, 100);
       },
       "has load 1.000000 and 0 riders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessDevice device;
    // Clears the damage of the previous case, which would otherwise add a second report.
    game::reset_all_variables();
    c.spoil();
    const std::vector<std::string> found = testing_support::table_invariant_violations();
    // Each case must break exactly one rule; the check also has to stop the test here, since
    // found[0] is read next.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(c.report), std::string::npos) << found[0];
  }
}

// A game test run by hand, to see what its end makes of what the test left behind.
class StrictEnd : public GameTest {
 public:
  // The base class leaves this pure virtual, so it needs a body before a StrictEnd can be created
  // by hand.
  void TestBody() override {}
  void start() { SetUp(); }
  void end() { TearDown(); }
  using GameTest::expect_error;
  using GameTest::expect_message_box;
};

// The scenarios are free functions because EXPECT_NONFATAL_FAILURE runs its statement where the
// calling test's locals cannot be reached.
void end_with_error_nine_pending() {
  StrictEnd test;
  test.start();
  game::units(1, 12, 0, 0) = 1;  // no kind 12: error 9
  test.end();
}

void end_with_error_nine_expected() {
  StrictEnd test;
  test.start();
  test.expect_error(9);
  game::units(1, 12, 0, 0) = 1;
  test.end();
}

void end_after_a_trapped_error() {
  StrictEnd test;
  test.start();
  testing_support::install_counting_trap();
  platform::raise_error(5);
  // Raising only leaves the error pending; this call delivers it to the trap. The end must then
  // complain about an error that is no longer pending.
  platform::handle_pending_events();
  test.end();
}

void end_after_an_unhandled_error() {
  StrictEnd test;
  test.start();
  platform::raise_error(6);
  platform::handle_pending_events();  // no trap: the platform's box
  test.end();
}

void start_a_turn_with_a_rider_on_an_empty_carrier() {
  StrictEnd test;
  test.start();
  // Ship slot 5 was never filled, so the army rides on nothing and the hook below finds it.
  place_unit(1, game::kind::army, 1, 100, 100, {game::kind::ship, 5});
  game::empire_turn_hook(game::TurnMoment::Start);
  test.end();
}

TEST(HarnessStrictEnd, TheTablesAreCheckedAtEveryEmpireTurn) {
  // The macro wants exactly one failure, so the broken rider must be reported once and not again
  // at the end.
  EXPECT_NONFATAL_FAILURE(start_a_turn_with_a_rider_on_an_empty_carrier(), "rides on carrier");
}

TEST(HarnessStrictEnd, AnErrorLeftPendingFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(end_with_error_nine_pending(), "error 9 pending");
}

TEST(HarnessStrictEnd, AnErrorTheTestExpectsDoesNot) {
  // Called without the macro, so any failure inside counts against this test.
  end_with_error_nine_expected();
}

TEST(HarnessStrictEnd, AnErrorThatReachedATrapOrThePlatformsBoxFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(end_after_a_trapped_error(), "error 5 reached the trap");
  EXPECT_NONFATAL_FAILURE(end_after_an_unhandled_error(), "error 6 was reported");
}

// The hook belongs to the test that set it: the next test starts without it.
TEST(HarnessStrictEnd, TheEndClearsTheTurnHook) {
  {
    StrictEnd test;
    test.start();
    // Shows that the start did set a hook; otherwise the last check would pass without proving
    // anything.
    EXPECT_TRUE(static_cast<bool>(game::empire_turn_hook));
    test.end();
  }
  EXPECT_FALSE(static_cast<bool>(game::empire_turn_hook));
}

}  // namespace
