// Cities, empires, the per-kind rule tables and the settings fixed when a game is set up.
#pragma once

#include <string>

#include "platform/table.h"

namespace game {

// Fields of a city's row (`CityRecord`), the second subscript of `cities`.
namespace city_field {
inline constexpr int owner = 0;
inline constexpr int x = 1;
inline constexpr int y = 2;
inline constexpr int progress = 3;
inline constexpr int required = 4;
inline constexpr int order_kind = 5;
}  // namespace city_field

// Game-wide settings: empires in play, unit numbers, cities, the logistics factor, the luck
// weighting and the game speed.
inline float empire_count = 0;
inline float max_unit_number = 0;
inline float city_count = 0;
inline float items_per_city = 0;
inline float luck_compensation = 0;
inline float luck_scale = 0;
inline float human_delay = 0;
inline float delay_unit = 0;

// cities(city, field) for cities 1 to 30 (row 0 is no city), and their names.
inline platform::Table<float, 30, 5> cities;
inline platform::Table<std::string, 30> city_name;

// Per empire, 0 being the neutral empire: name, colour, luck, scores and holdings.
inline platform::Table<std::string, 10> empire_name;
inline platform::Table<float, 10> empire_color;
inline platform::Table<float, 10> luck_balance;
inline platform::Table<float, 10> hits;
inline platform::Table<float, 10> losses;
inline platform::Table<float, 10> force_value;
inline platform::Table<float, 10> rd_points;
inline platform::Table<float, 10> equipment_count;
inline platform::Table<float, 10> cities_held;
inline platform::Table<float, 10> presence;

// Per (empire, kind) counts, and the panel counts of the recount and the default deal.
inline platform::Table<float, 10, 10> unit_count;
inline platform::Table<float, 10, 10> reserve_count;
inline platform::Table<float, 30> owned_count;
inline platform::Table<float, 30> order_count;

// Per-kind rule tables, and per (kind, slot) the kinds it may attack and the kinds that
// intercept it, -1 marking an empty slot.
inline platform::Table<float, 10> kind_cost;
inline platform::Table<float, 10> kind_speed;
inline platform::Table<float, 10> kind_top_speed;
inline platform::Table<float, 10> kind_fuel;
inline platform::Table<float, 10> kind_load;
inline platform::Table<float, 10> kind_radius;
inline platform::Table<std::string, 10> kind_name;
inline platform::Table<float, 10> kind_name_color;
inline platform::Table<float, 10, 10> kind_targets;
inline platform::Table<float, 10, 10> kind_threats;

}  // namespace game
