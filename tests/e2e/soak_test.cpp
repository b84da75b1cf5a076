// Computer-only games that play by themselves from the start for many turns: they end only when
// closed, with no error report, no message box, no wait for the player, and tables that stay
// consistent at the start and the end of every empire's turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "computer_game.h"
#include "platform/errors.h"
#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/invariants.h"

namespace {

using namespace game;

// What the soak saw go wrong, each line with the turn, the empire and the moment it was seen.
struct Findings {
  std::vector<std::string> lines;
  int count = 0;
  void add(const std::string& what) {
    ++count;
    // A fault that repeats every turn would fill the report: the first ones tell the story.
    if (lines.size() < 40) {
      std::ostringstream line;
      line << "turn " << turn_number << " empire " << acting_empire << ": " << what;
      lines.push_back(line.str());
    }
  }
  std::string report() const {
    std::string all = std::to_string(count) + " findings\n";
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
};

Findings* g_findings = nullptr;
int g_empire_turns = 0;

// Every error the game would report, noted with the statement's line and the unit that acted;
// the game then goes on, as after its own report, but without waiting for a key.
void noting_trap() {
  std::ostringstream what;
  what << "error " << platform::get_error_code() << " at line " << platform::get_error_line()
       << " (acting " << acting_empire << "," << acting_kind << "," << acting_number << ")";
  if (g_findings) g_findings->add(what.str());
}

template <class Table>
bool has_nan(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (std::isnan(table.data()[i])) return true;
  return false;
}

// The tables' invariants, at `moment` of acting_empire's turn: the shared ones, and what a long
// game of many empires must keep besides.
void check_tables(Findings& findings, const char* moment) {
  const std::string at = std::string(" at the ") + moment;
  for (const std::string& broken : testing_support::table_invariant_violations())
    findings.add(broken + at);
  if (has_nan(units)) findings.add("NaN in units" + at);
  if (has_nan(cities)) findings.add("NaN in cities" + at);
  struct Named {
    const char* name;
    bool nan;
  };
  for (const Named& t :
       {Named{"empire_color", has_nan(empire_color)}, Named{"luck_balance", has_nan(luck_balance)},
        Named{"hits", has_nan(hits)}, Named{"losses", has_nan(losses)},
        Named{"force_value", has_nan(force_value)}, Named{"rd_points", has_nan(rd_points)},
        Named{"equipment_count", has_nan(equipment_count)},
        Named{"cities_held", has_nan(cities_held)}, Named{"unit_count", has_nan(unit_count)},
        Named{"reserve_count", has_nan(reserve_count)}})
    if (t.nan) findings.add(std::string("NaN in ") + t.name + at);

  for (int e = 0; e <= 11; ++e) {
    for (int k = 0; k <= 11; ++k) {
      if (e <= 10 && k <= 10 && reserve_count(e, k) < 0)
        findings.add("reserve_count(" + std::to_string(e) + "," + std::to_string(k) + ") is " +
                     std::to_string(reserve_count(e, k)) + at);
      for (int n = 0; n <= 11; ++n) {
        const float x = units(e, k, n, unit_field::x), y = units(e, k, n, unit_field::y);
        if (x == 0) continue;
        const std::string unit =
            "unit (" + std::to_string(e) + "," + std::to_string(k) + "," + std::to_string(n) + ")";
        if (!(x > 0 && x <= 640 && y > -1 && y <= 350))
          findings.add(unit + " stands at " + std::to_string(x) + "," + std::to_string(y) + at);
        const float carrier_kind = units(e, k, n, unit_field::carrier_kind);
        if (carrier_kind > 0) {
          const float carrier = units(e, k, n, unit_field::carrier_number);
          if (!(carrier_kind <= 11 && carrier >= 0 && carrier <= 11))
            findings.add(unit + " rides carrier (" + std::to_string(carrier_kind) + "," +
                         std::to_string(carrier) + "), which names no slot" + at);
          else if (units(e, carrier_kind, carrier, unit_field::x) == 0)
            findings.add(unit + " rides carrier (" + std::to_string(carrier_kind) + "," +
                         std::to_string(carrier) + "), which is not on the map" + at);
        }
      }
    }
  }

  // Luck only moves between empires and the pool: each share and each roll may lose a rounding
  // of the single-precision balances it touches, no more.
  double sum = 0, largest = 0;
  for (int e = 0; e <= 10; ++e) {
    sum += luck_balance(e);
    largest = std::max(largest, std::fabs(static_cast<double>(luck_balance(e))));
  }
  const double slack = 1e-6 + 24.0 * (g_empire_turns + 1) * largest * std::ldexp(1.0, -24);
  if (!(std::fabs(sum) <= slack))
    findings.add("the luck balances sum to " + std::to_string(sum) + at);
}

// Every error the game would report is noted; each empire turn's start and end is checked.
computer_game::Outcome play(platform::HeadlessDevice& device, Findings& findings, float goal) {
  g_findings = &findings;
  g_empire_turns = 0;
  const computer_game::Outcome outcome =
      computer_game::play_until(device, goal, noting_trap, [&findings](TurnMoment moment) {
        if (moment == TurnMoment::Start) ++g_empire_turns;
        check_tables(findings, moment == TurnMoment::Start ? "start" : "end");
      });
  g_findings = nullptr;
  for (const auto& box : device.records_of("box")) findings.add("message box " + box.detail);
  return outcome;
}

void soak(void (*script)(platform::HeadlessDevice&), float turns) {
  platform::HeadlessDevice device;
  device.set_time_of_day(4321.5);
  script(device);
  Findings findings;
  const computer_game::Outcome outcome = play(device, findings, turns);
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.last_turn, turns + 1);
  EXPECT_EQ(findings.count, 0) << findings.report();
}

TEST(Soak, TheTestGamePlaysFiftyTurns) {
  soak(computer_game::script_test_game, 50);
}

TEST(Soak, TheDefaultDealOfSixPlaysFiftyTurns) {
  soak(computer_game::script_default_deal, 50);
}

#if defined(GAME_LONG_SOAK)
TEST(Soak, TheDefaultDealOfSixPlaysAThousandTurns) {
  soak(computer_game::script_default_deal, 1000);
}
#endif

}  // namespace
