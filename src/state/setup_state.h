// The world outline, the terrain copy, the random world, the dialog's values and shared scratch.
#pragma once

#include <cstdint>
#include <string>

#include "platform/table.h"

namespace game {

// The world outline: its built-in pieces, the whole drawing string, and where and how large the
// map choice draws it.
inline platform::Table<std::string, 56> outline_piece;
inline std::string world_map_macro;
inline std::string map_draw_prefix;
inline float map_choice = 0;
inline float map_scale = 0;
inline float map_origin_x = 0;
inline float map_origin_y = 0;

// terrain(x, y): the colour of every map pixel as the map was chosen, -1 on the frame around the
// map viewport; x = 640 and y = 352 stay 0.
inline platform::Table<float, 640, 352> terrain;

// Working values of the random world while it places its islands and cities.
inline float world_width = 0;
inline float world_height = 0;
inline float degree_factor = 0;
inline float island_size = 0;
inline float vertex_x = 0;
inline float vertex_y = 0;
inline float city_spacing = 0;

// The new-game dialog and its default deal of cities.
inline float deal_empire_count = 0;
inline float deal_total = 0;
inline float dealt_count = 0;
inline float first_named_empire = 0;

// Cells that unrelated routines reuse in turn, and the one constant pi.
inline float scratch_number = 0;
inline float city_index = 0;
inline float pi = 0;
inline float dir_x = 0;
inline float dir_y = 0;
inline float path_step = 0;
inline float pointed_city = 0;
inline std::string work_text;

// Offset of the next number that read_data_value takes from the built-in list of city
// positions; 0 is the list's first number.
inline int32_t data_read_position = 0;

}  // namespace game
