// The unit table, the target list and the three unit references with their loaded copies.
#pragma once

#include "platform/table.h"

namespace game {

// Fields of a unit's record (`UnitRecord`), the last subscript of `units`.
namespace unit_field {
inline constexpr int heading = 0;
inline constexpr int x = 1;
inline constexpr int y = 2;
inline constexpr int load = 3;
inline constexpr int fuel = 4;
inline constexpr int carrier_number = 5;
inline constexpr int carrier_kind = 6;
inline constexpr int kills = 7;
inline constexpr int guard = 8;
inline constexpr int target_x = 9;
inline constexpr int target_y = 10;
inline constexpr int start_x = 11;
inline constexpr int start_y = 12;
}  // namespace unit_field

// units(empire, kind, number, field): the only store of units; a slot is empty while its x is 0.
inline platform::Table<float, 11, 11, 11, 12> units;

// The acting unit's target list: rows of (empire, kind, number), kind -1 ending the list; `tgt`
// is the row being built or offered.
inline platform::Table<float, 20, 2> targets;
inline float tgt = 0;

// The acting unit: the empire whose turn it is and the unit whose move is played, with the
// copies of its record that load_acting_unit makes.
inline float acting_empire = 0;
inline float acting_kind = 0;
inline float acting_number = 0;
inline float acting_heading = 0;
inline float acting_x = 0;
inline float acting_y = 0;
inline float acting_load = 0;
inline float acting_fuel = 0;
inline float acting_carrier_number = 0;
inline float acting_carrier_kind = 0;
inline float acting_kills = 0;
inline float acting_guard = 0;
inline float acting_start_x = 0;
inline float acting_start_y = 0;

// The victim: the unit or city under attack (kind 0 names a city), with the copies that
// load_victim_unit makes; its position lands in the shared point.
inline float victim_empire = 0;
inline float victim_kind = 0;
inline float victim_number = 0;
inline float victim_heading = 0;
inline float point_x = 0;
inline float point_y = 0;
inline float victim_load = 0;
inline float victim_fuel = 0;
inline float victim_carrier_number = 0;
inline float victim_carrier_kind = 0;
inline float victim_kills = 0;
inline float victim_guard = 0;
inline float victim_start_x = 0;
inline float victim_start_y = 0;

// The probe: the unit a scan examines, the tag of the scan that loads it, and the copies that
// load_probe_unit makes.
inline float probe_empire = 0;
inline float probe_kind = 0;
inline float probe_number = 0;
inline float probe_caller = 0;
inline float probe_heading = 0;
inline float probe_x = 0;
inline float probe_y = 0;
inline float probe_load = 0;
inline float probe_fuel = 0;
inline float probe_carrier_number = 0;
inline float probe_carrier_kind = 0;
inline float probe_kills = 0;
inline float probe_guard = 0;
inline float probe_start_x = 0;
inline float probe_start_y = 0;

// Distance and colour scratch of the scans, the animation and the computer player.
inline float probe_dist = 0;
inline float victim_color = 0;

}  // namespace game
