// The test game's computer empires keep taking cities long after their first turns: no army of
// theirs stands, turn after turn, a hair outside the reach of a city beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <iterator>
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

  // Whether the target list that the army's own move draws up where it stands offers city `c`.
  // The watch must not change the game it watches: every variable the list reads from the
  // acting unit or leaves behind is put back as it was.
  static bool city_listed_from(float empire, int number, float x, float y, int c) {
    float* const touched[] = {
        &acting_empire, &acting_kind,  &acting_load,  &aim_x,     &aim_y,      &tgt,
        &spot_gain,     &probe_empire, &probe_number, &probe_x,   &probe_y,    &probe_carrier_kind,
        &slot_index,    &target_kind,  &target_dx,    &target_dy, &target_dist};
    float kept[std::size(touched)];
    for (std::size_t i = 0; i < std::size(touched); ++i) kept[i] = *touched[i];
    const auto kept_targets = targets;

    acting_empire = empire;
    acting_kind = kind::army;
    acting_load = units(empire, kind::army, number, unit_field::load);
    aim_x = x, aim_y = y;
    build_target_list();
    bool listed = false;
    // The list holds 20 rows; a target past them is counted but never offered.
    for (int row = 1; row < tgt && row <= 20; ++row)
      listed = listed || (targets(row, 1) == kind::city && targets(row, 2) == c);

    targets = kept_targets;
    for (std::size_t i = 0; i < std::size(touched); ++i) *touched[i] = kept[i];
    return listed;
  }

  // A city the army may strike within half a pixel of its reach that its target list leaves
  // out: the step toward a city target ends on the reach, so an army left there stands a
  // rounding short.
  static int city_a_hair_away(float empire, int number, float x, float y) {
    const double near = kind_radius(kind::army) + 0.5;
    for (int c = 1; c <= kLastCity; ++c) {
      const float cx = cities(c, city_field::x), cy = cities(c, city_field::y);
      if (cx == 0 || cities(c, city_field::owner) == empire) continue;
      if (std::hypot(double{x} - cx, double{y} - cy) <= near &&
          !city_listed_from(empire, number, x, y, c))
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
      const int city = turns_still[e][n] >= 3 ? city_a_hair_away(empire, n, x, y) : 0;
      if (city != 0) {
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
