// The turn loop's counters, the player's pointer, keys and command bar, and the aim of a step.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Turn loop: the pass over the empires, the reserve kind taken without asking, the colour the
// acting kind may not stop on, and the end picture.
inline float turn_number = 0;
inline float preset_reserve_kind = 0;
inline float blocking_color = 0;
inline float last_army_number = 0;
inline float pointer_visible = 0;
inline int32_t end_screen_image = 0;

// Pointer and wheel as the last mouse read left them, with the zoom and threat overlay derived
// from the wheel and the window the screen shows.
inline float mouse_x = 0;
inline float mouse_y = 0;
inline float mouse_left = 0;
inline float mouse_right = 0;
// 1 when the last mouse read reported that button down although its release came in the same
// read (a click quicker than a read): no later read sees that press again.
inline float quick_left = 0;
inline float quick_right = 0;
inline float button_held = 0;
inline float mouse_event_loop = 0;
inline float mouse_event_flag = 0;
inline float wheel_delta = 0;
inline float wheel_count = 0;
inline float zoom_level = 0;
inline float msr_on = 0;
// 1 after an odd number of "/" presses since the view was last reset: it turns the wheel's
// choice of the threat-ring overlay the other way.
inline float msr_toggled = 0;
inline float applied_zoom = 0;
inline float view_left = 0;
inline float view_right = 0;

// The last key read.
inline std::string key_text;
inline float key_code = 0;

// Command bar: its mode, the button under the pointer, the button clicked and which mouse
// button clicked it.
inline float in_bar = 0;
inline float bar_row = 0;
inline float bar_column = 0;
inline float bar_button = 0;
inline float bar_choice = 0;
inline float bar_left = 0;
inline float bar_right = 0;
inline float anim_y = 0;

// Steering: the pointer's offset from the steering centre turned into a step vector and
// headings, and the mode and length of the step.
inline float steer_limit = 0;
inline float steer_dx = 0;
inline float steer_dy = 0;
inline float steer_at_limit = 0;
inline float steer_length = 0;
inline float velocity_x = 0;
inline float velocity_y = 0;
inline float speed_mode = 0;
inline float step_length = 0;
inline float heading_flipped = 0;
inline float delta_x = 0;
inline float delta_y = 0;

// The aim point of the step, how it was folded by the world's wrap, and the path to it.
inline float aim_x = 0;
inline float aim_y = 0;
inline float aim_color = 0;
inline float aim_wrapped = 0;
inline float pole_crossed = 0;
inline float aim_allowed = 0;
inline float show_reach = 0;
inline std::string pointer_shape;
inline float path_clear = 0;
inline float path_dx = 0;
inline float path_dy = 0;
inline float path_color = 0;
inline float moved_flag = 0;
// The heading the acting unit's record held before the last step was stored over it.
inline float heading_before_step = 0;

// Carrying: the carrier found near the aim, the outcome of boarding and leaving, and the click
// sequences that leave a carrier or undo a move.
inline float carrier_found = 0;
inline float found_carrier_kind = 0;
inline float found_carrier_number = 0;
inline float found_carrier_load = 0;
inline float carry_result = 0;
inline float carry_click_phase = 0;
inline float undo_click_phase = 0;

// Aircraft fuel and landing.
inline float landing_state = 0;
inline float landed = 0;
inline float refueler_number = 0;
inline float fuel_warned = 0;
inline float bomber_role = 0;
inline float base_dist = 0;

// Outcome of the last combat roll: 1 hit, 0 miss.
inline float hit = 0;

}  // namespace game
