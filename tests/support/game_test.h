// The fixture every game test starts from: a fresh runtime on the headless device and a fresh
// game state; the test fails at its end on an error, a trap or a message box it did not expect.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace testing_support {

// The trap tests install to see which errors reached a boundary: it only notes their codes.
void install_counting_trap();
// The codes the counting trap has noted since the last install, in order.
const std::vector<int>& trapped_errors();

// The turn hook's end of a game: thrown at the end of the empire's turn that completes the
// number of turns asked for, and caught by run_game.
struct GameStopped {
  int empire_turns;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The test means error `code` to happen: pending at the end, trapped, or reported by the
  // platform's box (where no trap was installed).
  void expect_error(int code) { expected_errors_.insert(code); }
  // The test means the game to show message boxes of its own.
  void expect_message_box() { boxes_expected_ = true; }
  // The shared counting trap, for the tests of a fixture.
  static void install_counting_trap() { testing_support::install_counting_trap(); }
  static const std::vector<int>& trapped_errors() { return testing_support::trapped_errors(); }

  // The game ends (GameStopped) at the end of the `empire_turns`-th empire's turn from now.
  void stop_after_turns(int empire_turns) { stop_after_ = empire_turns; }
  // Runs `game` (start_program, the turn loop) until the stop after N turns; false when it ended
  // some other way (ProgramExit).
  bool run_game(const std::function<void()>& game);
  // Empire turns begun and ended so far, as the turn hook saw them.
  int turns_started() const { return turns_started_; }
  int turns_ended() const { return turns_ended_; }
  // The tables' invariants are checked at the start and the end of every empire's turn; a test
  // whose tables break them on purpose turns that off.
  void skip_invariant_checks() { check_invariants_ = false; }

  platform::HeadlessDevice device;

 private:
  void on_turn_moment(game::TurnMoment moment);

  std::set<int> expected_errors_;
  bool boxes_expected_ = false;
  int stop_after_ = 0;
  int turns_started_ = 0;
  int turns_ended_ = 0;
  bool check_invariants_ = true;
};

}  // namespace testing_support
