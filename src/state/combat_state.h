// What combat, logistics and the computer player hand each other, and their working values.
#pragma once

#include "platform/table.h"

namespace game {

// The computer player's request (`AiRequest`), its decision, and whether it is serving a unit.
inline float ai_request = 0;
inline float ai_moved = 0;
inline float ai_turn = 0;
inline float searched = 0;

// Threat and gain of a spot, and the score the computer player makes of them.
inline float threat_count = 0;
inline float spot_gain = 0;
inline float aggression = 0;
inline float plan_score = 0;

// The computer player's goal and approach; also the strike point of a missile.
inline float goal_x = 0;
inline float goal_y = 0;
inline float approach_slack = 0;
inline float vector_len = 0;

// Target choice of the computer player, with the path counters of a candidate's rating.
inline float best_city_cost = 0;
inline float best_army_cost = 0;
inline float best_city = 0;
inline float best_army = 0;
inline float target_cost = 0;
inline float target_recorded = 0;
inline float land_before_water = 0;
inline float water_count = 0;
inline float land_after_water = 0;
inline float coast_land_count = 0;
inline float coast_x = 0;
inline float coast_y = 0;

// The computer player's search for a better position.
inline float saved_aim_x = 0;
inline float saved_aim_y = 0;
inline float saved_score = 0;
inline float saved_goal_x = 0;
inline float saved_goal_y = 0;
inline float trial_score = 0;
inline float best_goal_distance = 0;
inline float radius_offset = 0;
inline float saved_threat_count = 0;
inline float saved_spot_gain = 0;
inline float saved_unit_x = 0;
inline float saved_unit_y = 0;
inline float search_cleared = 0;
inline float best_threat_count = 0;
inline float best_spot_gain = 0;

// Purchase orders, reserve and placement: the city ordered for, the class announced, and the
// side of the square a unit is dropped into at sea.
inline float po_city = 0;
inline float announce_kind = 0;
inline float placement_spread = 0;

// Selections of the logistics modes.
inline float sel_index = 0;
inline float sel_dist = 0;
inline float own_city_seen = 0;
inline float sel_dx = 0;
inline float sel_dy = 0;
inline float sel_x = 0;
inline float sel_y = 0;
inline float sel_kind = 0;
inline float sel_guard = 0;
inline float scan_guard = 0;
inline float support_found = 0;

// The combat animation's shooter, target empire and place (with anim_y).
inline float anim_attacker = 0;
inline float anim_victim = 0;
inline float anim_x = 0;

// Working values of threat rings, target search, loss booking, luck pool and missiles.
inline float slot_index = 0;
inline float threat_reach = 0;
inline float ring_city = 0;
inline float degree_radians = 0;
inline float arc_length = 0;
inline float arc_gap = 0;
inline float target_kind = 0;
inline float target_dx = 0;
inline float target_dy = 0;
inline float target_dist = 0;
inline float blast_size = 0;
inline float ray_length = 0;
inline float quick_blast = 0;
inline float loss_value = 0;
inline float alive_count = 0;
inline float missile_range = 0;
inline float icbm_step = 0;
inline float destroyed_flag = 0;
inline float return_fire_missed = 0;

// The city danger survey: per city, the weight of the armies of its owner and of every other
// empire that can reach it, and the survey's running values.
inline platform::Table<float, 30> city_enemy_strength;
inline platform::Table<float, 30> city_own_strength;
inline float danger_weight = 0;
inline float own_weight_sum = 0;
inline float enemy_weight_sum = 0;
inline float danger_color = 0;

}  // namespace game
