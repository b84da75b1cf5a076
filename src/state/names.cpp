// The names the game shows: the neutral empire, the unit-kind labels and the thirty cities.
#include <array>
#include <string_view>

#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace game {
namespace {

struct KindLabel {
  std::string_view name;
  float color;
};

// "SUB" ends in the font's double wavy line, byte 247.
constexpr std::array<KindLabel, 10> kKindLabels = {{
    {"CITY", 2},
    {"ARMY", 10},
    {"SHIP", 7},
    {"n/a", 9},
    {"n/a", 9},
    {"n/a", 7},
    {"SUB\xF7", 7},
    {"n/a", 9},
    {"n/a", 14},
    {"n/a", 13},
}};

// By city number, 1 to 30: the same order as the stored positions.
constexpr std::array<std::string_view, 30> kCityNames = {
    "Alaska", "Sask",  "Norad",   "NYC",    "Texas",   "LA",     "Mexico", "Peru",
    "Chile",  "Rio",   "Amazon",  "GrnLd",  "Cairo",   "Sahara", "Congo",  "S.Afr",
    "Arabia", "UK",    "Berlin",  "Moscow", "Siberia", "Tokyo",  "China",  "SEAsia",
    "Borneo", "India", "MidEast", "WestOZ", "EastOZ",  "N.Z.",
};

}  // namespace

void define_names() {
  // The blanks at both ends keep it apart from the words it is joined with in messages.
  empire_name(0) = " Neutral's ";
  for (int k = kind::city; k <= kind::boomer; ++k) kind_name(k) = std::string(kKindLabels[k].name);
  for (int k = kind::city; k <= kind::boomer; ++k) kind_name_color(k) = kKindLabels[k].color;
  for (int city = 1; city <= 30; ++city) city_name(city) = std::string(kCityNames[city - 1]);
}

}  // namespace game
