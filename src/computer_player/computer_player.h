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

// The answers to the attack prompt and to the command bar.
void simulate_left_click();
void simulate_bar_click();

// Before a move is planned: one army out of the reserve, where the empire may.
void ai_activate_reserve();
// The plan of the acting unit's move: ai_moved 0 to hold, or 1 with the aim point and step.
void ai_plan_move();

// The owner and position of city `city_index` into victim_color, point_x and point_y.
void get_city();
// The length of (delta_x, delta_y) into vector_len.
void compute_vector_length();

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
