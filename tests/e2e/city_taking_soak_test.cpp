// The test game's computer empires keep taking cities long after their first turns: no army of
// theirs stands, turn after turn, a hair outside the reach of a city beside it.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "combat/targets.h"
#include "computer_game.h"
#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace {

using namespace game;

constexpr int kLastNumber = 11;
constexpr int kLastCity = 30;

// What one game showed: the cities that changed hands after its opening turns, and the armies
// that stood still beside a city just out of their reach.
struct Watch {
  float opening_turns = 10;
  int errors = 0;
  int cities_changing_hands = 0;
  std::vector<std::string> waiting_beside_a_city;

  // Where each army stood at the end of its empire's last turn, and for how many of its empire's
  // turns running it has stood there.
  float last_x[3][kLastNumber + 1] = {}, last_y[3][kLastNumber + 1] = {};
  int turns_still[3][kLastNumber + 1] = {};
  float owners[kLastCity + 1] = {};

  void see_the_cities() {
    for (int c = 1; c <= kLastCity; ++c) {
      if (turn_number > opening_turns && cities(c, city_field::owner) != owners[c])
        ++cities_changing_hands;
      owners[c] = cities(c, city_field::owner);
    }
  }

  // A city the army may strike that lies outside its reach by no more than half a pixel: the
  // step toward a city target ends on the reach, so an army left there stands a rounding short.
  static int city_a_hair_away(float empire, float x, float y) {
    const float radius = kind_radius(kind::army);
    for (int c = 1; c <= kLastCity; ++c) {
      const float cx = cities(c, city_field::x), cy = cities(c, city_field::y);
      if (cx == 0 || cities(c, city_field::owner) == empire) continue;
      if (!in_strike_reach(x, y, cx, cy, radius) && in_strike_reach(x, y, cx, cy, radius + 0.5f))
        return c;
    }
    return 0;
  }

  void see_the_armies(float empire) {
    const int e = static_cast<int>(empire);
    if (e < 1 || e > 2) return;
    for (int n = 0; n <= kLastNumber; ++n) {
      const float x = units(e, kind::army, n, unit_field::x);
      const float y = units(e, kind::army, n, unit_field::y);
      const bool aboard = units(e, kind::army, n, unit_field::carrier_kind) > 0;
      if (x == 0 || aboard || x != last_x[e][n] || y != last_y[e][n]) {
        turns_still[e][n] = 0;
      } else {
        ++turns_still[e][n];
      }
      last_x[e][n] = aboard ? 0 : x;
      last_y[e][n] = aboard ? 0 : y;
      const int city = city_a_hair_away(empire, x, y);
      if (turns_still[e][n] >= 3 && city != 0) {
        std::ostringstream line;
        line.precision(9);
        line << "turn " << turn_number << ": army " << e << "," << n << " at " << x << "," << y
             << " beside city " << city;
        waiting_beside_a_city.push_back(line.str());
      }
    }
  }
};

Watch* g_watch = nullptr;

void counting_trap() {
  if (g_watch) ++g_watch->errors;
}

// The soak's start of the test game, sixty turns long. Armies that meet enemy armies may still
// stand off a pixel outside each other's reach, as the rules have them wait: that is no fault.
TEST(Soak, TheTestGameKeepsTakingCitiesAfterItsOpeningTurns) {
  platform::HeadlessDevice device;
  device.set_time_of_day(4321.5);
  computer_game::script_test_game(device);
  Watch watch;
  g_watch = &watch;
  const computer_game::Outcome outcome =
      computer_game::play_until(device, 60, counting_trap, [&watch](TurnMoment moment) {
        watch.see_the_cities();
        if (moment == TurnMoment::End) watch.see_the_armies(acting_empire);
      });
  g_watch = nullptr;
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.last_turn, 61);
  EXPECT_EQ(watch.errors, 0);

  std::cout << "test game: cities changing hands in turns 11 to 60: " << watch.cities_changing_hands
            << "\n";
  EXPECT_GT(watch.cities_changing_hands, 0);
  std::string waiting;
  for (std::size_t i = 0; i < watch.waiting_beside_a_city.size() && i < 10; ++i)
    waiting += watch.waiting_beside_a_city[i] + "\n";
  EXPECT_TRUE(watch.waiting_beside_a_city.empty())
      << watch.waiting_beside_a_city.size() << " army turns waiting beside a city\n"
      << waiting;
}

}  // namespace
