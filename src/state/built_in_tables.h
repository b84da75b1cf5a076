// The built-in cities, rules and names, and the reader of the built-in number lists.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

void load_city_positions();
void define_unit_types();
void define_names();

// The thirty stored city positions as pairs of stored x and y, each value followed by a comma.
inline constexpr std::string_view kCityPositionList =
    "30,30,60,40,85,45,90,60,80,70,50,65,70,80,90,100,95,150,110,130,115,105,120,15,183,69,155,"
    "85,178,102,175,132,196,86,151,38,165,45,200,40,270,30,285,57,250,60,245,85,255,100,225,85,"
    "205,70,260,130,285,125,305,145,";

// The next value of a comma-separated built-in list at `position`, which moves past the value
// and its comma. At the list's end: error 4 and 0, the position kept. A malformed item: error
// 2, an item beyond the single range: error 6; both give 0 and put the position back.
float read_data_value(std::string_view list, int32_t& position);

}  // namespace game
