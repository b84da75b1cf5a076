// The computer player: the decisions of computer empires, given through the same input
// variables that a human player's pointer sets.
#pragma once

#include "platform/numeric.h"

namespace game {

// A "." anywhere in the empire's name marks a computer empire. An empire outside 0 to 10
// records error 9 and counts as human.
bool is_computer_empire(platform::Real empire);

// Answers the request in ai_request (AiRequest) for the acting unit. A human empire gets
// ai_turn 0 and ai_request -1, nothing else. A computer empire gets ai_turn 1, delay_unit 0.1,
// its per-call state cleared and the acting unit reloaded, then: request 1, a left click
// (mouse_left 1); request 2, a left click on bar button 1 (bar_button 1, bar_left 1); any other,
// the reserve activation and the plan of the unit's move (a negative one records error 5 first).
void run_computer_player();

// A name that begins with "." marks a computer empire that steers its units without weighing
// the threats and targets at the spot it steers to, and without searching a safer one.
bool steers_without_rating(platform::Real empire);

// The answers to the attack prompt and to the command bar.
void simulate_left_click();
void simulate_bar_click();

// Move planning, holding and the reserve call-up.

// Before a move is planned: when the acting empire holds units of the acting kind in reserve,
// has fewer than max_unit_number of them on the map and is strictly under its logistics limit,
// one army (whatever the acting kind) is called up through the reserve activation.
// preset_reserve_kind is 0 afterwards on every road.
void ai_activate_reserve();
// The plan of the acting unit's move: the planning view on page 5, the goal at the unit, both
// best costs at 1000 and the target choice; then the unit holds (ai_moved 0) or approaches its
// target (ai_moved 1, the aim line in colour 14 on page 0).
void ai_plan_move();
// The decision after the target choice: both best costs still exactly 1000 hold the unit;
// anything else approaches the target and draws the aim line, unless the approach itself had
// to hold.
void hold_or_approach();
// No target: the aim on the unit itself, the unit offered to the reserve, ai_moved 0.
void ai_hold_position();
// Ends the move at once (ai_moved 0, the aim as it was) when the acting empire has more units
// on the map than items_per_city x cities_held, rounded to even, allows; else holds as above.
void hold_if_over_quota();

// The approach to the chosen target.

// Steps the acting unit toward the target that the target choice left (victim_kind, best_city,
// target_cost, the goal): a far target at top speed (speed_mode 1), a near one to its contact
// radius (speed_mode 0), never onto blocking_color; then, unless the empire's name begins with
// ".", rates the spot and searches a safer one when it is threatened. Ends with ai_moved 1 and
// mouse_left 1, or, where no step can leave the blocking colour, as a hold: the aim on the unit,
// speed_mode 0, ai_moved 0. Page 0 is drawn on and shown afterwards.
void ai_move_to_target();
// The owner and position of city `city_index` into victim_color, point_x and point_y.
void get_city();
// The length of (delta_x, delta_y) into vector_len.
void compute_vector_length();

// Target choice, the position search and the city danger survey.

// The target of the acting unit: every city not its empire's and every army of the other
// empires is rated by the ground along the straight line to it; the cheapest wins, a city on a
// tie. Leaves victim_kind (0 a city, 1 an army), target_cost, best_city and the goal.
void ai_choose_target();
// One candidate at (point_x, point_y) of victim_kind: its path cost in ai_request, recorded as
// the best city or army, with its goal, when it is in reach and no dearer than the best so far.
void ai_rate_target();

// For a threatened unit: a thousand random spots within one step are scored by their targets
// and threats, and the best one beating the plan on entry becomes the aim.
void ai_search_position();

// The city danger survey: the armies with a clear path to each city weighed by distance, the
// owner's against everyone else's (city_own_strength, city_enemy_strength), and a square in a
// colour of the surplus on every city that the others outweigh. Nothing in play calls it.
void show_city_danger();
// One city's mark from its two strengths (city_index, point_x, point_y), and the survey's end.
void mark_city_danger();
void finish_city_danger();

}  // namespace game
