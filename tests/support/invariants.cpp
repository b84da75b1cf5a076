// What the game's tables must always make true between turns: a check that later rules extend.
#include "support/invariants.h"

#include <cmath>
#include <functional>
#include <string>

#include "state/game_state.h"

namespace testing_support {

namespace {

using Report = std::vector<std::string>;

std::string slot_name(int e, int k, int n) {
  return "unit (" + std::to_string(e) + ", " + std::to_string(k) + ", " + std::to_string(n) + ")";
}

constexpr auto kExtent = decltype(game::units)::kExtent;

// Every slot of the unit table, live or not.
void each_slot(const std::function<void(int, int, int)>& visit) {
  for (int e = 0; e < static_cast<int>(kExtent[0]); ++e)
    for (int k = 0; k < static_cast<int>(kExtent[1]); ++k)
      for (int n = 0; n < static_cast<int>(kExtent[2]); ++n) visit(e, k, n);
}

bool live(int e, int k, int n) {
  return game::units(e, k, n, game::unit_field::x) != 0;
}

// No field of any slot is NaN: a NaN compares unequal to everything and silently stops rules.
void no_nan_in_units(Report& out) {
  each_slot([&](int e, int k, int n) {
    for (int f = 0; f < static_cast<int>(kExtent[3]); ++f)
      if (std::isnan(game::units(e, k, n, f)))
        out.push_back(slot_name(e, k, n) + " has NaN in field " + std::to_string(f));
  });
}

// A live unit stands inside the map's frame.
void live_units_on_the_map(Report& out) {
  each_slot([&](int e, int k, int n) {
    if (!live(e, k, n)) return;
    const float x = game::units(e, k, n, game::unit_field::x);
    const float y = game::units(e, k, n, game::unit_field::y);
    if (!(x > 0 && x < 639 && y > 0 && y < 351))
      out.push_back(slot_name(e, k, n) + " stands off the map at (" + std::to_string(x) + ", " +
                    std::to_string(y) + ")");
  });
}

// A live unit aboard a carrier names a live carrier of its own empire.
void riders_on_live_carriers(Report& out) {
  each_slot([&](int e, int k, int n) {
    if (!live(e, k, n)) return;
    const float ck = game::units(e, k, n, game::unit_field::carrier_kind);
    if (!(ck > 0)) return;
    const float cn = game::units(e, k, n, game::unit_field::carrier_number);
    const bool named = ck < kExtent[1] && cn >= 0 && cn < kExtent[2] && ck == std::floor(ck) &&
                       cn == std::floor(cn);
    if (!named || !live(e, static_cast<int>(ck), static_cast<int>(cn)))
      out.push_back(slot_name(e, k, n) + " rides on carrier (" + std::to_string(ck) + ", " +
                    std::to_string(cn) + "), which is no live unit");
  });
}

// A live ship's load is the number of live units of its empire that ride on it.
void ship_loads_count_their_riders(Report& out) {
  for (int e = 0; e < static_cast<int>(kExtent[0]); ++e) {
    for (int n = 0; n < static_cast<int>(kExtent[2]); ++n) {
      if (!live(e, game::kind::ship, n)) continue;
      int riders = 0;
      for (int k = 0; k < static_cast<int>(kExtent[1]); ++k)
        for (int m = 0; m < static_cast<int>(kExtent[2]); ++m)
          riders += live(e, k, m) &&
                    game::units(e, k, m, game::unit_field::carrier_kind) == game::kind::ship &&
                    game::units(e, k, m, game::unit_field::carrier_number) == n;
      const float load = game::units(e, game::kind::ship, n, game::unit_field::load);
      if (load != static_cast<float>(riders))
        out.push_back(slot_name(e, game::kind::ship, n) + " has load " + std::to_string(load) +
                      " and " + std::to_string(riders) + " riders");
    }
  }
}

// The rules, in the order they are reported; a new rule is one more row.
const std::function<void(Report&)> kChecks[] = {
    no_nan_in_units,
    live_units_on_the_map,
    riders_on_live_carriers,
    ship_loads_count_their_riders,
};

}  // namespace

std::vector<std::string> table_invariant_violations() {
  Report out;
  for (const auto& check : kChecks) check(out);
  return out;
}

}  // namespace testing_support
