// The message request and tables, the symbol shapes, and the working values of map and panels.
#pragma once

#include <string>

#include "platform/table.h"

namespace game {

// The message request every subsystem makes: the packed code, an explicit text replacing the
// table text, and the colour that a code of colour 0 prints in.
inline float message_code = 0;
inline std::string message_text;
inline float draw_color = 0;

// The printer's decoded request and its copies.
inline float saved_message_code = 0;
inline float message_color = 0;
inline float message_index = 0;
inline float message_wait = 0;
inline float message_row = 0;
inline float message_column = 0;
inline float message_width = 0;
inline std::string message_text_saved;
inline float field_offset = 0;

// The message tables: message_fields(field, column) is width, text column and text row; messages
// holds the texts by number.
inline platform::Table<float, 100, 3> message_fields;
inline platform::Table<std::string, 100> messages;

// Symbol shapes of the map, as drawing strings: kind_shape(kind, variant) for the units, the
// vector digits of the city layer, and the city cross, pointers and marks.
inline std::string cross_shape;
inline std::string cursor_shape;
inline std::string x_mark_shape;
inline std::string ring_shape;
inline std::string square_shape;
inline std::string burst_shape;
inline platform::Table<std::string, 10, 10> kind_shape;
inline platform::Table<std::string, 10> digit_shape;

// Map redraw, zoom and ground probes: the unit the redraw leaves out, the colours read under the
// unit and a placement candidate, and the zoomed view's geometry and loops.
inline float selected_empire = 0;
inline float selected_kind = 0;
inline float selected_number = 0;
inline float guard_flag = 0;
inline float ground_color = 0;
inline float candidate_color = 0;
inline float zoom_box = 0;
inline float zoom_divisor = 0;
inline float zoom_divisor_copy = 0;
inline float scroll_x = 0;
inline float scroll_y = 0;
inline float zoom_width = 0;
inline float zoom_height = 0;
inline float view_top = 0;
inline float view_bottom = 0;
inline float pixel_x = 0;
inline float pixel_y = 0;
inline float pixel_color = 0;
inline float wrap_copy = 0;
inline float wrapped_x = 0;

// City layer: a city's order progress and the percentage drawn in vector digits.
inline float order_progress = 0;
inline float order_required = 0;
inline float try_count = 0;
inline float digit_count = 0;
inline float digit_value = 0;

// Status lines, panels, and the loop and distance values they share with logistics.
inline float kill_stars = 0;
inline float kill_pluses = 0;
inline float fb_aboard = 0;
inline float fighters_aboard = 0;
inline float stats_empire = 0;
inline float stats_cleared = 0;
inline float built_count = 0;
inline std::string stats_text;
inline float panel_order_kind = 0;
inline float logistics_count = 0;
inline float logistics_limit = 0;
inline float sel_loop = 0;
inline float sel_kind_loop = 0;
inline float scan_index = 0;
inline float dir_length = 0;

}  // namespace game
