// Putting the whole game state back to its start, with the run-time state of a running game.
#include "state/reset.h"

#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/sound.h"
#include "state/game_state.h"

namespace game {

namespace {

// A number becomes positive zero; a string is emptied but keeps its storage for the next
// assignment; a table keeps its bounds and clears every element.
void clear(float& value) {
  value = 0.0f;
}
// The whole-number variables, such as the image and sound handles, need this overload because a
// `float&` cannot bind to an `int32_t`.
void clear(int32_t& value) {
  value = 0;
}
// This serves single strings such as `key_text` as well as the cells of string tables such as
// `messages` and `kind_shape`.
void clear(std::string& text) {
  text.clear();
}

// The bounds are deduced from the argument, so one template covers tables of one, two or more
// subscripts and of either element type. It has to stand below the overloads for single values:
// for a `float` cell the compiler considers only the functions declared before this point.
template <class T, std::size_t... Upper>
void clear(platform::Table<T, Upper...>& table) {
  // The cells are walked as one flat run, so the number of subscripts does not matter and row 0,
  // such as the neutral empire's entries, is cleared with the rest.
  T* cell = table.data();
  for (std::size_t i = 0; i < table.size(); ++i) clear(cell[i]);
}

// The arguments are taken by reference, since copies would leave the game's own variables
// untouched. The fold calls `clear` once per argument from left to right, and the overload is
// chosen by each argument's type, so numbers, strings and tables can be mixed in one call.
template <class... V>
void clear_all(V&... variables) {
  (clear(variables), ...);
}

}  // namespace

// `start_program` calls this first, ahead of the random seed, the error trap and the rule tables,
// because whatever those steps stored in the variables listed here would be wiped. The lists are
// kept by hand: a new shared variable has to be added to one of them, or it carries its old value
// into the next start. The initializers in the state headers cover only the program's launch, not
// a later call. Afterwards the settings are zero as well; with `delay_unit` at 0, for example,
// `pause_is_empty` is true for any pause until a game speed is set.
void reset_all_variables() {
  // Units, the target list and the unit references.
  clear_all(units, targets, tgt, acting_empire, acting_kind, acting_number, acting_heading,
            acting_x, acting_y, acting_load, acting_fuel, acting_carrier_number,
            acting_carrier_kind, acting_kills, acting_guard, acting_start_x, acting_start_y,
            victim_empire, victim_kind, victim_number, victim_heading, point_x, point_y,
            victim_load, victim_fuel, victim_carrier_number, victim_carrier_kind, victim_kills,
            victim_guard, victim_start_x, victim_start_y, probe_empire, probe_kind, probe_number,
            probe_caller, probe_heading, probe_x, probe_y, probe_load, probe_fuel,
            probe_carrier_number, probe_carrier_kind, probe_kills, probe_guard, probe_start_x,
            probe_start_y, probe_dist, victim_color);
  // Cities, empires, rule tables and settings.
  clear_all(empire_count, max_unit_number, city_count, items_per_city, luck_compensation,
            luck_scale, human_delay, delay_unit, cities, city_name, empire_name, empire_color,
            luck_balance, hits, losses, force_value, rd_points, equipment_count, cities_held,
            presence, unit_count, reserve_count, owned_count, order_count, kind_cost, kind_speed,
            kind_top_speed, kind_fuel, kind_load, kind_radius, kind_name, kind_name_color,
            kind_targets, kind_threats);
  // World outline, terrain, random world, dialog and shared scratch.
  clear_all(outline_piece, world_map_macro, map_draw_prefix, map_choice, map_scale, map_origin_x,
            map_origin_y, terrain, world_width, world_height, degree_factor, island_size, vertex_x,
            vertex_y, city_spacing, deal_empire_count, deal_total, dealt_count, first_named_empire,
            scratch_number, city_index, pi, dir_x, dir_y, path_step, pointed_city, work_text);
  // Turn loop, input, aim, carrying and landing.
  clear_all(turn_number, preset_reserve_kind, blocking_color, last_army_number, pointer_visible,
            end_screen_image, mouse_x, mouse_y, mouse_left, mouse_right, button_held,
            mouse_event_loop, mouse_event_flag, wheel_delta, wheel_count, zoom_level, msr_on,
            applied_zoom, view_left, view_right, key_text, key_code, in_bar, bar_row, bar_column,
            bar_button, bar_choice, bar_left, bar_right, anim_y, steer_limit, steer_dx, steer_dy,
            steer_at_limit, steer_length, velocity_x, velocity_y, speed_mode, step_length,
            heading_flipped, delta_x, delta_y, aim_x, aim_y, aim_color, aim_wrapped, pole_crossed,
            aim_allowed, show_reach, pointer_shape, path_clear, path_dx, path_dy, path_color,
            moved_flag, heading_before_step, carrier_found, found_carrier_kind,
            found_carrier_number, found_carrier_load, carry_result, carry_click_phase,
            undo_click_phase, landing_state, landed, refueler_number, fuel_warned, bomber_role,
            base_dist, hit, msr_toggled, quick_left, quick_right);
  // Messages, shapes, map, zoom and panels.
  clear_all(message_code, message_text, draw_color, saved_message_code, message_color,
            message_index, message_wait, message_row, message_column, message_width,
            message_text_saved, field_offset, message_fields, messages, cross_shape, cursor_shape,
            x_mark_shape, ring_shape, square_shape, burst_shape, kind_shape, digit_shape,
            selected_empire, selected_kind, selected_number, guard_flag, ground_color,
            candidate_color, zoom_box, zoom_divisor, zoom_divisor_copy, scroll_x, scroll_y,
            zoom_width, zoom_height, view_top, view_bottom, pixel_x, pixel_y, pixel_color,
            wrap_copy, wrapped_x, order_progress, order_required, try_count, digit_count,
            digit_value, kill_stars, kill_pluses, fb_aboard, fighters_aboard, stats_empire,
            stats_cleared, built_count, stats_text, panel_order_kind, logistics_count,
            logistics_limit, sel_loop, sel_kind_loop, scan_index, dir_length);
  // Combat, logistics and the computer player.
  clear_all(ai_request, ai_moved, ai_turn, searched, threat_count, spot_gain, aggression,
            plan_score, goal_x, goal_y, approach_slack, vector_len, best_city_cost, best_army_cost,
            best_city, best_army, target_cost, target_recorded, land_before_water, water_count,
            land_after_water, coast_land_count, coast_x, coast_y, saved_aim_x, saved_aim_y,
            saved_score, saved_goal_x, saved_goal_y, trial_score, best_goal_distance, radius_offset,
            saved_threat_count, saved_spot_gain, saved_unit_x, saved_unit_y, search_cleared,
            best_threat_count, best_spot_gain, po_city, announce_kind, placement_spread, sel_index,
            sel_dist, own_city_seen, sel_dx, sel_dy, sel_x, sel_y, sel_kind, sel_guard, scan_guard,
            support_found, anim_attacker, anim_victim, anim_x, slot_index, threat_reach, ring_city,
            degree_radians, arc_length, arc_gap, target_kind, target_dx, target_dy, target_dist,
            blast_size, ray_length, quick_blast, loss_value, alive_count, missile_range, icbm_step,
            destroyed_flag, return_fire_missed, city_enemy_strength, city_own_strength,
            danger_weight, own_weight_sum, enemy_weight_sum, danger_color);
  // Screen, viewer, pictures and sounds.
  clear_all(screen_width, screen_height, screen_image, viewer_screen, instructions_image,
            page1_image, page2_image, page3_image, page4_image, page5_image, viewer_key,
            banner_image, sound_shields, sound_fireball, sound_glue, sound_lose, sound_power,
            sound_death, sound_fall, sound_jet, sound_plains, sound_title1, sound_moon, sound_win,
            sound_aim, sound_booster, sound_crash, sound_crawl, sound_digger, sound_explode,
            sound_title2, sound_jump, sound_launch, sound_flamer, sound_jungle, voice_reserve,
            voice_activated, voice_selectcity, voice_onguard, voice_goforlaunch, voice_countingdown,
            voice_fuel, voice_one, voice_two, sound_arctic, voice_intercepting, voice_embarkorder,
            voice_marine, voice_onboard, voice_airborn, voice_away, voice_city, voice_army,
            voice_ship, voice_fighter, voice_fighterbomber, voice_carrier, voice_sub, voice_bomber,
            voice_icbm, voice_boomer, voice_test1, voice_refueler, sound_bombaway, voice_command,
            sound_digger2, voice_production);

  // Rewinds the built-in number list to its first character. `load_city_positions` reads on from
  // wherever this position stands and leaves it behind the last value it took. If it still stood
  // at the list's end, every read would raise error 4 and give 0, and a run that resumed after
  // those errors would place each city at x = 0 * 2 = 0 and y = 0 * 2 + 8 = 8.
  data_read_position = 0;
  // The images and sounds that the handles above named are released with them; the screen
  // stays.
  platform::free_all_images();
  // This call takes no handle, so it can follow the clearing of the sound variables. The 0 they
  // now hold is also the value that stands for a sound file that could not be read, so no variable
  // still names a released sound.
  platform::free_all_sounds();

  // No trap is installed and no error is being handled until start-up installs the trap again.
  platform::reset_error_state();
}

}  // namespace game
