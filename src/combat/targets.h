// The acting unit's target list: what it could attack from the aim point.
#pragma once

namespace game {

// Lists in targets, from row 1, every enemy unit of a kind the acting kind may attack and, for
// the kinds that attack cities, every foreign city (neutral ones for an army only) within the
// acting kind's strike radius of (aim_x, aim_y): empires in turn, each kind in the order of its
// kind_targets row, unit numbers upward, cities last. Riders, empty slots and removed cities
// are left out. Every row is reset to -1 first and at most 20 are filled; spot_gain counts every
// target found, and tgt is one past the last one counted.
void build_target_list();

// Whether the list drawn up at (from_x, from_y) would take in a target standing at (x, y): the
// same measure, to the last rounding, with none of the list's variables touched.
bool in_strike_reach(float from_x, float from_y, float x, float y, float radius);

// The same count at many aim points while nothing moves (the computer player's position
// search): the first notes every possible target, the second sets spot_gain for the aim point
// as build_target_list would count it, writing no row. Only valid until a unit, a city or the
// acting unit changes.
void prepare_target_count();
void count_prepared_targets();

}  // namespace game
