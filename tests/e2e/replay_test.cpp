// A replay: the same time of day and the same script play the same game, down to every pixel of
// the pages, every field of the tables and every sound, box and pointer change on the way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "computer_game.h"
#include "platform/headless/headless_device.h"
#include "platform/pages.h"
#include "state/game_state.h"

namespace {

struct Played {
  std::vector<uint8_t> pages[4];
  std::vector<float> units, cities;
  std::vector<std::string> records;
  int errors = 0;
};

int g_errors = 0;
void counting_trap() {
  ++g_errors;
}

template <class Table>
std::vector<float> cells(const Table& table) {
  return std::vector<float>(table.data(), table.data() + table.size());
}

Played play_once(void (*script)(platform::HeadlessDevice&), float turns) {
  platform::HeadlessDevice device;
  device.set_time_of_day(50000.25);
  script(device);
  g_errors = 0;
  const computer_game::Outcome outcome =
      computer_game::play_until(device, turns, counting_trap, nullptr);
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.exit_code, 0);
  Played played;
  for (int page = 0; page <= 3; ++page) played.pages[page] = platform::screen_page(page).pixels;
  played.units = cells(game::units);
  played.cities = cells(game::cities);
  for (const auto& r : device.records())
    played.records.push_back(std::to_string(r.at) + " " + r.kind + " " + r.detail);
  played.errors = g_errors;
  return played;
}

// Floats compared as their bytes: a NaN must replay as the same NaN.
bool same_bytes(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(Replay, TheSameStartAndScriptPlayTheSameGame) {
  struct Case {
    const char* name;
    void (*script)(platform::HeadlessDevice&);
    float turns;
  };
  for (const Case& c : {Case{"test game", computer_game::script_test_game, 8},
                        Case{"default deal", computer_game::script_default_deal, 3}}) {
    SCOPED_TRACE(c.name);
    const Played first = play_once(c.script, c.turns);
    const Played second = play_once(c.script, c.turns);
    for (int page = 0; page <= 3; ++page)
      EXPECT_TRUE(first.pages[page] == second.pages[page]) << "page " << page;
    EXPECT_TRUE(same_bytes(first.units, second.units));
    EXPECT_TRUE(same_bytes(first.cities, second.cities));
    ASSERT_EQ(first.records.size(), second.records.size());
    for (std::size_t i = 0; i < first.records.size(); ++i)
      ASSERT_EQ(first.records[i], second.records[i]) << "record " << i;
    EXPECT_EQ(first.errors, 0);
    EXPECT_EQ(second.errors, 0);
  }
}

}  // namespace
