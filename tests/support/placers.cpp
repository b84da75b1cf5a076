// Putting units and cities where a test wants them, and clicking the player's pointer on them.
#include "support/placers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "state/game_state.h"

namespace testing_support {

namespace {

// Sea all around (x, y) for `clear` pixels, so that a ship or sub there can step away.
bool open_sea_at(int x, int y, int clear) {
  // With `clear` 3 this reads the 7 by 7 square centred on (x, y), and one pixel that is not sea
  // refuses the spot.
  for (int dx = -clear; dx <= clear; ++dx) {
    for (int dy = -clear; dy <= clear; ++dy) {
      const int px = x + dx, py = y + dy;
      // Tested before the terrain is read, so a square that reaches over the edge is refused and
      // never looked up. The limits are the frame the table invariants demand of live units.
      if (px < 1 || px > 638 || py < 1 || py > 350) return false;
      if (game::terrain(px, py) != 1) return false;
    }
  }
  return true;
}

int first_free_slot(int empire, int kind) {
  // An x of 0 marks a free slot, the lowest number wins, and a full kind gives -1.
  for (int n = 0; n <= static_cast<int>(game::max_unit_number); ++n)
    if (game::units(empire, kind, n, game::unit_field::x) == 0) return n;
  return -1;
}

}  // namespace

void place_unit(int empire, int kind, int number, float x, float y, Aboard carrier, float load,
                float fuel) {
  namespace field = game::unit_field;
  // Only the fields set below change; the slot's others keep their values. The carrier's load and
  // the empire's force value are left to the caller.
  const auto set = [&](int f, float value) { game::units(empire, kind, number, f) = value; };
  set(field::x, x);
  set(field::y, y);
  set(field::start_x, x);
  set(field::start_y, y);
  set(field::load, load);
  set(field::fuel, fuel);
  set(field::carrier_kind, static_cast<float>(carrier.kind));
  set(field::carrier_number, static_cast<float>(carrier.number));
}

void place_city(int city, int owner, float x, float y, int order_kind) {
  namespace field = game::city_field;
  game::cities(city, field::owner) = static_cast<float>(owner);
  game::cities(city, field::x) = x;
  game::cities(city, field::y) = y;
  game::cities(city, field::order_kind) = static_cast<float>(order_kind);
  // The cost is looked up only for a real order; order kind 0 stores 0.
  game::cities(city, field::required) = order_kind > 0 ? game::kind_cost(order_kind) : 0;
  game::cities(city, field::progress) = 0;
}

void click_point(platform::HeadlessDevice& device, double at, int x, int y, Mouse button) {
  device.mouse_move_at(at, x, y);
  device.click_at(at + 0.010, static_cast<int>(button));
}

void click_city(platform::HeadlessDevice& device, double at, int city, Mouse button) {
  // The city's position is read now, as the click is scripted, so the city must be placed first.
  click_point(device, at, static_cast<int>(game::cities(city, game::city_field::x)),
              static_cast<int>(game::cities(city, game::city_field::y)), button);
}

void click_unit(platform::HeadlessDevice& device, double at, int empire, int kind, int number,
                Mouse button) {
  // A unit that moves between this call and `at` is not followed.
  click_point(device, at, static_cast<int>(game::units(empire, kind, number, game::unit_field::x)),
              static_cast<int>(game::units(empire, kind, number, game::unit_field::y)), button);
}

// The bar's buttons are 128 pixels wide, five to a row, in rows 16 pixels high from y 432.
void click_bar_button(platform::HeadlessDevice& device, double at, int n, Mouse button) {
  // The middle of the cell: button 7 is column 2 of row 1, so (320, 456).
  click_point(device, at, 128 * (n % 5) + 64, 432 + 16 * (n / 5) + 8, button);
}

bool give_fleet(int empire, float toward_x, float toward_y) {
  namespace field = game::city_field;
  // Reach is measured along each axis, so the scan covers a square around each city.
  constexpr int kReach = 40, kClear = 3, kApart = 6;
  constexpr float kOwnCityClear = 16;
  const int kinds[] = {game::kind::ship, game::kind::ship, game::kind::sub, game::kind::sub};
  struct Spot {
    int x, y;
    float to_goal;
  };
  const auto own_city = [empire](int c) {
    return game::cities(c, field::owner) == empire && game::cities(c, field::x) != 0;
  };
  // Every spot of open sea near the empire's cities and clear of them.
  std::vector<Spot> near;
  for (int c = 1; c <= static_cast<int>(game::city_count); ++c) {
    if (!own_city(c)) continue;
    const int cx = static_cast<int>(game::cities(c, field::x));
    const int cy = static_cast<int>(game::cities(c, field::y));
    for (int dx = -kReach; dx <= kReach; dx += 2) {
      for (int dy = -kReach; dy <= kReach; dy += 2) {
        const int x = cx + dx, y = cy + dy;
        if (!open_sea_at(x, y, kClear)) continue;
        // Distance is checked against all the empire's cities, since a spot near one may crowd
        // another.
        bool clear = true;
        for (int o = 1; o <= static_cast<int>(game::city_count) && clear; ++o)
          clear = !own_city(o) ||
                  std::hypot(game::cities(o, field::x) - static_cast<float>(x),
                             game::cities(o, field::y) - static_cast<float>(y)) > kOwnCityClear;
        if (clear)
          near.push_back(
              {x, y,
               std::hypot(toward_x - static_cast<float>(x), toward_y - static_cast<float>(y))});
      }
    }
  }
  // Stable, so equally distant spots keep their scan order and the choice is repeatable.
  std::stable_sort(near.begin(), near.end(),
                   [](const Spot& a, const Spot& b) { return a.to_goal < b.to_goal; });
  std::vector<Spot> spots;
  // Takes the nearest spots greedily, at least 6 apart on one axis: offsets (4, 6) pass, (4, 5)
  // fail. A spot found from two cities is dropped here as its own duplicate.
  for (const Spot& s : near) {
    bool apart = true;
    for (const Spot& t : spots)
      apart = apart && std::max(std::abs(s.x - t.x), std::abs(s.y - t.y)) >= kApart;
    if (apart) spots.push_back(s);
    if (spots.size() == std::size(kinds)) break;
  }
  if (spots.size() < std::size(kinds)) return false;
  // Two free slots of each sea kind and one army slot, or nothing is placed.
  for (const int k : {game::kind::ship, game::kind::sub, game::kind::army}) {
    int free = 0;
    for (int n = 0; n <= static_cast<int>(game::max_unit_number); ++n)
      free += game::units(empire, k, n, game::unit_field::x) == 0;
    // The last way to fail; nothing has been written yet, and the slot searches below cannot
    // return -1.
    if (free < (k == game::kind::army ? 1 : 2)) return false;
  }
  int first_ship = -1;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    // Searched afresh for each unit: the one just placed has a nonzero x, so the second ship gets
    // the next free slot.
    const int number = first_free_slot(empire, kinds[i]);
    place_unit(empire, kinds[i], number, static_cast<float>(spots[i].x),
               static_cast<float>(spots[i].y), {}, 0, game::kind_fuel(kinds[i]));
    game::force_value(empire) = game::force_value(empire) + game::kind_cost(kinds[i]);
    if (first_ship < 0) first_ship = number;
  }
  // The army shares spots[0] with the first ship, since `kinds` starts with a ship.
  const int army = first_free_slot(empire, game::kind::army);
  place_unit(empire, game::kind::army, army, static_cast<float>(spots[0].x),
             static_cast<float>(spots[0].y), {game::kind::ship, first_ship});
  // The ship was placed with load 0; the invariants require its load to equal its riders.
  game::units(empire, game::kind::ship, first_ship, game::unit_field::load) = 1;
  game::force_value(empire) = game::force_value(empire) + game::kind_cost(game::kind::army);
  return true;
}

}  // namespace testing_support
