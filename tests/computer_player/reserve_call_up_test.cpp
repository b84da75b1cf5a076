// A computer empire's call-up of a reserve army before its unit plans a move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_player/computer_player.h"
#include "display/map_fixture.h"
#include "display/messages.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/text.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace {

using namespace game;

// "Red." (empire 2) owns city 7 in the middle of the land block, where every offset of a
// placement is land.
class ReserveCallUpTest : public testing_support::MapTest {
 protected:
  static constexpr float kBaseX = 250, kBaseY = 140;

  // Runs again at the start of every case in both tests, so an army placed by one case cannot
  // stand at number 0 when the next one expects that number to be empty.
  void SetUp() override {
    MapTest::SetUp();
    define_unit_types();
    set_message_tables();
    empire_name(2) = "Red.";
    empire_count = 2;
    city_count = 30;
    acting_empire = 2;
    ai_turn = 1;
    delay_unit = 0.1f;
    draw_color = 4;
    cities(7, city_field::owner) = 2;
    cities(7, city_field::x) = kBaseX;
    cities(7, city_field::y) = kBaseY;
  }

  // Where the activation puts the army, by replaying the generator from `state`: city draws
  // until the base comes up, then one offset for x and one for y.
  static std::pair<float, float> predicted_spot(uint32_t state) {
    // Resets the shared generator, so call this only after the activation has run and its state
    // has been checked.
    platform::set_random_state(state);
    while (platform::to_integer(static_cast<platform::Real>(platform::generate_random()) * 30) !=
           7) {
    }
    // x takes the first draw after the base and y the second. A draw of 0.5 gives 7 x 0.5 - 3 =
    // 0.5, so x would be 250.5.
    const platform::Real rx = platform::generate_random();
    const platform::Real ry = platform::generate_random();
    return {static_cast<float>(kBaseX + 7 * rx - 3), static_cast<float>(kBaseY + 7 * ry - 3)};
  }

  static std::string field3() { return platform::read_page_text_row(0, 23).substr(51, 28); }
};

TEST_F(ReserveCallUpTest, AnArmyComesOutOnlyStrictlyInsideEveryLimit) {
  const struct {
    const char* what;
    // The limit is items_per_city times cities, and units_on_map has to stay below it: 2 x 3 = 6
    // admits 5 units but not 6, and 2.5 x 3 = 7.5 admits 7. In the last two rows the limit is 20,
    // so of_kind_on_map decides instead, passing at 9 and failing at 10.
    float items_per_city, cities, units_on_map, of_kind_on_map;
    bool called_up;
  } cases[] = {
      {"limit 6, 5 units", 2, 3, 5, 4, true},
      {"limit 6, 6 units", 2, 3, 6, 4, false},
      {"limit 7.5 unrounded, 7 units", 2.5f, 3, 7, 4, true},
      {"no city, limit 0", 2, 0, 0, 0, false},
      {"9 armies on the map", 4, 5, 9, 9, true},
      {"10 armies on the map, a number still free", 4, 5, 10, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    items_per_city = c.items_per_city;
    cities_held(2) = c.cities;
    equipment_count(2) = c.units_on_map;
    unit_count(2, kind::army) = c.of_kind_on_map;
    reserve_count(2, kind::army) = 2;
    // The acting army holds number 3, which leaves number 0 free for the one called up.
    acting_kind = kind::army, acting_number = 3;
    units(2, kind::army, 3, unit_field::x) = 220;
    units(2, kind::army, 3, unit_field::y) = 120;
    acting_x = 220, acting_y = 120;
    const uint32_t state = 4242;
    platform::set_random_state(state);

    ai_activate_reserve();

    EXPECT_EQ(preset_reserve_kind, 0);
    EXPECT_EQ(reserve_count(2, kind::army), c.called_up ? 1 : 2);
    // The activation places another unit, so the acting army's own position must come through
    // unchanged.
    EXPECT_EQ(acting_x, 220);
    if (c.called_up) {
      const auto [x, y] = predicted_spot(state);
      EXPECT_FLOAT_EQ(units(2, kind::army, 0, unit_field::x), x);
      EXPECT_FLOAT_EQ(units(2, kind::army, 0, unit_field::y), y);
      EXPECT_EQ(units(2, kind::army, 0, unit_field::fuel), kind_fuel(kind::army));
    } else {
      EXPECT_EQ(units(2, kind::army, 0, unit_field::x), 0);
      // A placement draws at least three numbers, so an unchanged state shows that none was begun.
      EXPECT_EQ(platform::random_state(), state) << "the activation never ran";
    }
  }
}

TEST_F(ReserveCallUpTest, ASubsReserveOpensTheWayButOnlyAnArmyComesOut) {
  const struct {
    const char* what;
    float sub_reserve, army_reserve;
    std::string refusal;
  } cases[] = {
      {"subs but no army in reserve", 2, 0, " NO Reserves"},
      {"armies but no sub in reserve: no call-up", 0, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The limit is 2 x 3 = 6 with 2 units on the map, so the outcome depends on the reserves
    // alone.
    items_per_city = 2, cities_held(2) = 3, equipment_count(2) = 2;
    unit_count(2, kind::sub) = 1;
    reserve_count(2, kind::sub) = c.sub_reserve;
    reserve_count(2, kind::army) = c.army_reserve;
    acting_kind = kind::sub, acting_number = 0;
    units(2, kind::sub, 0, unit_field::x) = 100;
    units(2, kind::sub, 0, unit_field::y) = 60;
    acting_x = 100, acting_y = 60;
    std::vector<std::string> seen;
    // Samples of the text field are booked every 0.005 s before the call, because a message shown
    // during it may be gone by the time it returns.
    for (double t = 0.005; t < 0.3; t += 0.005) {
      device.at(device.now() + t, [&] { seen.push_back(field3()); });
    }

    ai_activate_reserve();

    EXPECT_EQ(preset_reserve_kind, 0);
    EXPECT_EQ(reserve_count(2, kind::sub), c.sub_reserve);
    EXPECT_EQ(reserve_count(2, kind::army), c.army_reserve);
    // Looks through numbers 0 to 10, so an army is noticed whichever of them it was given.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(units(2, kind::army, n, unit_field::x), 0);
    bool refused = false;
    // Compares only the beginning, since the field is read at a fixed 28 characters and more
    // follows the words.
    for (const auto& s : seen) refused |= s.starts_with(" NO Reserves");
    EXPECT_EQ(refused, !c.refusal.empty());
  }
}

}  // namespace
