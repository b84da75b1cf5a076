// The test game played headless from the very start: two computer empires take turn after turn
// by themselves until the window is closed, with no error report and sound tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/game_test.h"
#include "support/invariants.h"

namespace {

using namespace game;

class TestGameTurns : public testing_support::GameTest {
 protected:
  // The start of the test game: Esc at the instructions, the world map, `cities` cities (all
  // thirty for an empty answer) and the empire count 0; every error from the start on is counted.
  void script_test_game(const std::string& cities = "") {
    device.set_time_of_day(0);
    device.at(0.1, [] {
      if (platform::current_screen() != screen_image) platform::push_key(platform::plain_key(27));
    });
    device.at(0.2, [] {
      if (platform::error_trap_installed()) install_counting_trap();
    });
    device.line_at(0.5, "");
    device.line_at(1.5, cities);
    device.line_at(2.5, "0");
  }
};

// The script looks at the game every tenth of a second and closes the window once the turn
// `close_turn` has begun; it gives up at `give_up` virtual seconds, after which a game that
// waits for the player fails the test.
struct CloseAtTurn {
  platform::HeadlessDevice* device;
  float close_turn;
  double give_up;
  void operator()() const {
    if (turn_number >= close_turn) {
      platform::request_close();
      return;
    }
    if (device->now() < give_up) device->at(device->now() + 0.1, *this);
  }
};

TEST_F(TestGameTurns, TwoComputerEmpiresPlayOnByThemselvesUntilTheWindowCloses) {
  struct Turn {
    TurnMoment moment;
    float turn, empire, kind, number;
    std::vector<std::string> broken;
  };
  std::vector<Turn> turns;
  empire_turn_hook = [&turns](TurnMoment moment) {
    turns.push_back({moment, turn_number, acting_empire, acting_kind, acting_number,
                     testing_support::table_invariant_violations()});
  };
  script_test_game();
  device.at(4.0, CloseAtTurn{&device, 3, 120});
  int exit_code = -1;
  try {
    start_program();
  } catch (const platform::ProgramExit& exit) {
    exit_code = exit.code;
  }
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(turn_number, 3);

  // Empire 1, then empire 2, in every turn; each turn's end comes after its armies, the last
  // phase, have been through every number. The close comes during the tune of turn 3.
  ASSERT_EQ(turns.size(), 9u);
  const float order[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE(i);
    const Turn& t = turns[i];
    EXPECT_EQ(t.moment, i % 2 == 0 ? TurnMoment::Start : TurnMoment::End);
    EXPECT_EQ(t.turn, order[i / 2][0]);
    EXPECT_EQ(t.empire, order[i / 2][1]);
    EXPECT_EQ(t.broken, std::vector<std::string>{});
    if (t.moment == TurnMoment::End) {
      EXPECT_EQ(t.kind, kind::army);
      EXPECT_EQ(t.number, 11);
    }
  }
  // Every empire's turn began with the theme tune, the one of turn 3 included.
  int tunes = 0;
  for (const auto& r : device.records_of("melody")) tunes += r.detail == "l16o2fgl4do1b";
  EXPECT_EQ(tunes, 5);
}

TEST_F(TestGameTurns, TheTestGameRunsManyTurnsWithNoErrorReport) {
  // A hundred turns of both empires; the fixture checks the tables at every empire's turn and
  // fails on any error that reached the trap.
  script_test_game();
  stop_after_turns(200);
  EXPECT_TRUE(run_game(start_program));
  EXPECT_EQ(turns_ended(), 200);
  EXPECT_EQ(turn_number, 100);
}

class TestGameOnFewerCities : public TestGameTurns,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(TestGameOnFewerCities, BothEmpiresStartWithAnArmyOnTheirCityAndPlayOn) {
  const std::string count = GetParam();
  std::vector<float> armies;  // army 0's x of empires 1 and 2 when the first turn starts
  const auto fixture_hook = empire_turn_hook;
  empire_turn_hook = [&armies, fixture_hook](TurnMoment moment) {
    if (moment == TurnMoment::Start && armies.empty())
      armies = {units(1, kind::army, 0, unit_field::x), units(2, kind::army, 0, unit_field::x)};
    fixture_hook(moment);
  };
  script_test_game(count);
  stop_after_turns(20);
  EXPECT_TRUE(run_game(start_program));
  ASSERT_EQ(armies.size(), 2u);
  EXPECT_NE(armies[0], 0);
  // With one city the second empire has none, and no army either.
  EXPECT_EQ(armies[1] != 0, count != "1");
}

INSTANTIATE_TEST_SUITE_P(Cities, TestGameOnFewerCities, ::testing::Values("1", "2", "3", "5"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
