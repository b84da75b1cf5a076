// The test game played headless from the very start: two computer empires take turn after turn
// by themselves until the window is closed, with no error report and sound tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace {

using namespace game;

// Every error report the game would have made, by code and line; the game goes on at once.
std::vector<std::pair<int, int>> g_reports;
void counting_trap() {
  g_reports.emplace_back(platform::get_error_code(), platform::get_error_line());
}

// What the tables must hold between two empire turns, whatever the units did: numbers, units on
// the map, riders on carriers that are there.
std::string table_fault() {
  for (int e = 0; e <= 11; ++e) {
    for (int k = 0; k <= 11; ++k) {
      for (int n = 0; n <= 11; ++n) {
        for (int f = 0; f <= 12; ++f) {
          if (std::isnan(units(e, k, n, f))) return "NaN in a unit record";
        }
        const float x = units(e, k, n, unit_field::x), y = units(e, k, n, unit_field::y);
        if (x == 0) continue;
        const std::string unit =
            std::to_string(e) + "," + std::to_string(k) + "," + std::to_string(n);
        if (!(x > 0 && x < 640 && y >= 0 && y < 352)) return "unit " + unit + " off the map";
        const float carrier_kind = units(e, k, n, unit_field::carrier_kind);
        if (carrier_kind > 0 && !(units(e, carrier_kind, units(e, k, n, unit_field::carrier_number),
                                        unit_field::x) > 0))
          return "unit " + unit + " rides a carrier that is gone";
      }
    }
  }
  return "";
}

// The hook sees every empire's turn; it is the test's, so it goes when the test does.
struct TurnLog {
  struct Turn {
    TurnMoment moment;
    float turn, empire, kind, number;
    std::string fault;
  };
  std::vector<Turn> turns;

  TurnLog() {
    empire_turn_hook = [this](TurnMoment moment) {
      turns.push_back(
          {moment, turn_number, acting_empire, acting_kind, acting_number, table_fault()});
    };
  }
  ~TurnLog() { empire_turn_hook = nullptr; }
  TurnLog(const TurnLog&) = delete;
  TurnLog& operator=(const TurnLog&) = delete;
};

// The start of the test game: Esc at the instructions, the world map, all thirty cities and the
// empire count 0. From the fourth second on the script looks at the game every tenth of a
// second and closes the window once the turn `close_turn` has begun; it gives up at `give_up`
// virtual seconds, after which a game that waits for the player fails the test.
void script_test_game(platform::HeadlessDevice& device, float close_turn, double give_up) {
  device.set_time_of_day(0);
  device.at(0.1, [] {
    if (platform::current_screen() != screen_image) platform::push_key(platform::plain_key(27));
  });
  device.at(0.2, [] {
    if (platform::error_trap_installed()) platform::install_error_trap(counting_trap);
  });
  device.line_at(0.5, "");
  device.line_at(1.5, "");
  device.line_at(2.5, "0");
  struct Watch {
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
  device.at(4.0, Watch{&device, close_turn, give_up});
}

// Runs the game from its start until it ends; the exit code, or -1 when it did not end by exit.
int run_game() {
  g_reports.clear();
  try {
    start_program();
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

TEST(TestGameTurns, TwoComputerEmpiresPlayOnByThemselvesUntilTheWindowCloses) {
  platform::HeadlessDevice device;
  TurnLog log;
  script_test_game(device, 3, 120);
  EXPECT_EQ(run_game(), 0);
  EXPECT_TRUE(g_reports.empty()) << "first report: error " << g_reports.front().first << " at line "
                                 << g_reports.front().second;
  EXPECT_TRUE(device.records_of("box").empty());
  EXPECT_EQ(turn_number, 3);

  // Empire 1, then empire 2, in every turn; each turn's end comes after its armies, the last
  // phase, have been through every number. The close comes during the tune of turn 3.
  ASSERT_EQ(log.turns.size(), 9u);
  const float order[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
  for (std::size_t i = 0; i < log.turns.size(); ++i) {
    SCOPED_TRACE(i);
    const TurnLog::Turn& t = log.turns[i];
    EXPECT_EQ(t.moment, i % 2 == 0 ? TurnMoment::Start : TurnMoment::End);
    EXPECT_EQ(t.turn, order[i / 2][0]);
    EXPECT_EQ(t.empire, order[i / 2][1]);
    EXPECT_EQ(t.fault, "");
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

TEST(TestGameTurns, TheTestGameRunsManyTurnsWithNoErrorReport) {
  platform::HeadlessDevice device;
  TurnLog log;
  constexpr float kTurns = 100;
  script_test_game(device, kTurns, 1e6);
  EXPECT_EQ(run_game(), 0);
  EXPECT_TRUE(g_reports.empty()) << g_reports.size() << " reports, the first: error "
                                 << g_reports.front().first << " at line "
                                 << g_reports.front().second;
  EXPECT_TRUE(device.records_of("box").empty());
  EXPECT_EQ(turn_number, kTurns);
  for (const TurnLog::Turn& t : log.turns) {
    if (!t.fault.empty()) {
      ADD_FAILURE() << "turn " << t.turn << ", empire " << t.empire << ": " << t.fault;
      break;
    }
  }
}

}  // namespace
