// The neutral empire's name, the kind labels and their colours, and the city names.
#include <string>

#include "state/built_in_tables.h"
#include "support/game_test.h"

namespace {

using NamesTest = testing_support::GameTest;

// Fills the name tables with define_names and compares them with the expected text and colors,
// including the entries that must stay blank.
TEST_F(NamesTest, NamesTheNeutralEmpireKindsAndCities) {
  game::define_names();

  EXPECT_EQ(game::empire_name(0), " Neutral's ");
  // Only the neutral name is set here; empires 1 to 10 stay unnamed.
  for (int empire = 1; empire <= 10; ++empire) EXPECT_EQ(game::empire_name(empire), "");

  const char* labels[] = {"CITY",    "ARMY", "SHIP", "n/a", "n/a", "n/a",
                          "SUB\xF7", "n/a",  "n/a",  "n/a", ""};
  const float colors[] = {2, 10, 7, 9, 9, 7, 7, 9, 14, 13, 0};
  for (int kind = 0; kind <= 10; ++kind) {
    EXPECT_EQ(game::kind_name(kind), labels[kind]) << "kind " << kind;
    EXPECT_EQ(game::kind_name_color(kind), colors[kind]) << "kind " << kind;
  }
  EXPECT_EQ(game::kind_name(6).size(), 4u);
  // Where char is signed the byte 0xF7 reads as -9, so it is cast before the comparison with 247.
  EXPECT_EQ(static_cast<unsigned char>(game::kind_name(6)[3]), 247);

  EXPECT_EQ(game::city_name(0), "");
  EXPECT_EQ(game::city_name(1), "Alaska");
  EXPECT_EQ(game::city_name(12), "GrnLd");
  EXPECT_EQ(game::city_name(16), "S.Afr");
  EXPECT_EQ(game::city_name(27), "MidEast");
  EXPECT_EQ(game::city_name(30), "N.Z.");
  // Covers the cities not sampled above; only slot 0 may be blank.
  for (int city = 1; city <= 30; ++city) EXPECT_FALSE(game::city_name(city).empty());
}

}  // namespace
