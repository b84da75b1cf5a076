// The unit kinds by name, and the sets of kinds that the rules test.
#pragma once

namespace game {

// The second subscript of `units` and the index of every per-kind table. Kind 0 in a unit
// reference names a city (its number is then the city's index).
namespace kind {
inline constexpr int city = 0;
inline constexpr int army = 1;
inline constexpr int ship = 2;
inline constexpr int fighter = 3;
inline constexpr int fighter_bomber = 4;
inline constexpr int carrier = 5;
inline constexpr int sub = 6;
inline constexpr int bomber = 7;
inline constexpr int icbm = 8;
inline constexpr int boomer = 9;
// The per-kind tables reach one column past the boomer; no unit is of that kind, but the scans
// over every kind visit it.
inline constexpr int last_slot = 10;
// The kinds that take moves in the unit phase, in the order the phase visits them.
inline constexpr int kMovers[] = {sub, ship, army};
}  // namespace kind

// The game keeps kinds in floats; these take the stored value as it stands, so a fraction
// matches no kind (as a comparison of the stored number does).
constexpr bool is_kind(float k, int which) {
  return k == static_cast<float>(which);
}

// Kinds that move on the sea (blocked by land).
constexpr bool is_sea_kind(float k) {
  return is_kind(k, kind::ship) || is_kind(k, kind::carrier) || is_kind(k, kind::sub) ||
         is_kind(k, kind::boomer);
}

// Aircraft that burn fuel and must land: fighters, fighter-bombers and bombers.
constexpr bool is_aircraft_kind(float k) {
  return is_kind(k, kind::fighter) || is_kind(k, kind::fighter_bomber) || is_kind(k, kind::bomber);
}

// Kinds that fly (aircraft and the missile).
constexpr bool is_air_kind(float k) {
  return is_aircraft_kind(k) || is_kind(k, kind::icbm);
}

// Kinds whose map symbol is drawn as it stands, not turned to the unit's heading.
constexpr bool is_drawn_unturned(float k) {
  return is_kind(k, kind::army) || is_kind(k, kind::ship) || is_kind(k, kind::carrier) ||
         is_kind(k, kind::sub) || is_kind(k, kind::icbm) || is_kind(k, kind::boomer);
}

// Units that count as equipment against the logistics limit: every kind but the missile.
constexpr bool counts_as_equipment(float k) {
  return !is_kind(k, kind::icbm);
}

}  // namespace game
