// The fixture every game test starts from: a fresh runtime on the headless device and a fresh
// game state; the test fails at its end on an error, a trap or a message box it did not expect.
#include "game_test.h"

#include <string>

#include "platform/errors.h"
#include "platform/events.h"
#include "state/turn_hook.h"
#include "support/invariants.h"

namespace testing_support {

namespace {

std::vector<int> g_trapped;

void count_trapped_error() {
  g_trapped.push_back(platform::get_error_code());
}

}  // namespace

void install_counting_trap() {
  g_trapped.clear();
  platform::install_error_trap(count_trapped_error);
}

const std::vector<int>& trapped_errors() {
  return g_trapped;
}

void GameTest::SetUp() {
  game::reset_all_variables();
  g_trapped.clear();
  game::empire_turn_hook = [this](game::TurnMoment moment) { on_turn_moment(moment); };
}

void GameTest::TearDown() {
  game::empire_turn_hook = nullptr;
  const auto unexpected = [this](int code) { return expected_errors_.count(code) == 0; };
  if (const int pending = platform::pending_error_code(); pending != 0 && unexpected(pending))
    ADD_FAILURE() << "the test ended with error " << pending << " pending";
  for (int code : g_trapped)
    if (unexpected(code)) ADD_FAILURE() << "error " << code << " reached the trap";
  g_trapped.clear();
  for (const auto& box : device.records_of("box")) {
    // The platform's own report of an error that no trap took.
    const std::string prefix = "Unhandled Error #";
    if (box.detail.rfind(prefix, 0) == 0) {
      const int code = std::stoi(box.detail.substr(prefix.size()));
      if (unexpected(code)) ADD_FAILURE() << "error " << code << " was reported: " << box.detail;
    } else if (!boxes_expected_) {
      ADD_FAILURE() << "a message box was shown: " << box.detail;
    }
  }
}

bool GameTest::run_game(const std::function<void()>& game) {
  try {
    game();
  } catch (const GameStopped&) {
    return true;
  } catch (const platform::ProgramExit&) {
    return false;
  }
  return false;
}

void GameTest::on_turn_moment(game::TurnMoment moment) {
  if (check_invariants_) {
    for (const std::string& broken : table_invariant_violations())
      ADD_FAILURE() << (moment == game::TurnMoment::Start ? "at the start" : "at the end")
                    << " of empire " << game::acting_empire << "'s turn: " << broken;
  }
  if (moment == game::TurnMoment::Start) {
    ++turns_started_;
    return;
  }
  ++turns_ended_;
  if (stop_after_ > 0 && turns_ended_ == stop_after_) throw GameStopped{turns_ended_};
}

}  // namespace testing_support
