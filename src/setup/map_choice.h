// The map choice at start: the player's question, the world drawn on the map pages, `terrain`.
#pragma once

namespace game {

// Asks for the map, draws it with its frame and panel bands on pages 3, 2 and 0, and copies
// every map pixel's colour into `terrain`.
void choose_map();

// The built-in world's pieces into `outline_piece` and the whole of it into `world_map_macro`.
void build_world_outline();

// The chosen world on the drawing page: the built-in outline, or for `map_choice` 1 a random one.
void draw_map_outline();

// Thirty random islands on a sea, and the thirty cities moved onto them.
void generate_random_world();

// Sets `carry_result` to 0 when the candidate (`acting_x`, `acting_y`) for city `acting_number`
// lies closer than 44 pixels to any other city slot, else 1. Slots not yet placed count at the
// positions they still hold.
void check_city_spacing();

// Random tries for one city of the random world before a scan of every point places it. Of the
// 65,536 states the clock can seed, every world whose cities can all be placed by random tries
// needs at most 183,189 tries for one city, so the limit changes none of them; nine worlds leave
// a city with no land point apart from the rest, where the tries would never end.
inline constexpr int kCityTryLimit = 250000;

}  // namespace game
