// The two preset set-ups: the six default empires with their random deal, and the test game.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "platform/random.h"
#include "setup/new_game.h"

namespace {

using namespace game;

// Runs the two preset set-ups on the game's shared tables and checks what they leave there. The
// tests take cities out of play by zeroing their coordinates, or let the new-game dialog do it
// from a scripted count. They then read back owners, empire names, colors and army slots. Because
// the tables outlive a single case, the looping tests call SetUp again before each one.
// expect_homes holds the rule shared by the last two tests: an empire has one home with army 0 on
// it, or nothing at all.
class PresetSetUpsTest : public setup_test::DialogTest {
 protected:
  // Keeps cities 1 to `kept` in play and takes the rest out, as the city count does.
  static void keep_cities(int kept) {
    // With 30 kept the body never runs; a city at (0, 0) counts as out of play.
    for (int c = kept + 1; c <= 30; ++c) {
      cities(c, city_field::x) = 0;
      cities(c, city_field::y) = 0;
    }
    // The count goes here as well as into the table, so the two must agree before a set-up runs.
    scratch_number = static_cast<float>(kept);
  }
  // Halfway from the map's corner to Norad, where a track from (0, 0) would pass.
  static int x_mid() { return static_cast<int>(cities(3, city_field::x)) / 2; }
  // The halves are cut to whole pixels: with city 3 at its stored (170, 98) the point is (85, 49).
  static int y_mid() { return static_cast<int>(cities(3, city_field::y)) / 2; }
};

TEST_F(PresetSetUpsTest, TheDealGivesEachOfTheFirstEmpiresTheSameShare) {
  struct Case {
    int kept;
    int n;
    // Cities kept divided by n, rounded down: 30 among 4 gives 7 each and leaves 2 neutral, while
    // 3 among 5 gives nobody a city.
    int share;
  } cases[] = {{30, 1, 30}, {30, 4, 7}, {30, 6, 5}, {12, 6, 2}, {1, 1, 1}, {3, 5, 0}, {7, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kept << " cities among " << c.n);
    // Puts all thirty cities back. After the case that keeps 1, the case that keeps 3 would
    // otherwise find cities 2 and 3 still zeroed.
    SetUp();
    platform::set_random_state(0x123400);
    keep_cities(c.kept);
    // The number of empires to be dealt cities goes in negative, and the deal replaces it with the
    // full six: -4 comes back as 6, with first_named_empire at 5.
    empire_count = static_cast<float>(-c.n);

    deal_default_empires();

    // Slot 0 gathers the neutral cities, so every city is counted somewhere.
    int owned[11] = {};
    for (int city = 1; city <= 30; ++city) {
      const int owner = static_cast<int>(cities(city, city_field::owner));
      ++owned[owner];
      if (city > c.kept) {
        EXPECT_EQ(owner, 0) << "a city out of play was dealt: " << city;
      }
    }
    // Empires past n still exist after the deal but must own nothing: with n at 4, empires 5 and 6
    // count 0.
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(owned[e], e <= c.n ? c.share : 0) << e;
    EXPECT_EQ(empire_count, 6);
    EXPECT_EQ(first_named_empire, c.n + 1);
    EXPECT_EQ(delay_unit, 0);
  }
}

TEST_F(PresetSetUpsTest, TheDefaultEmpiresAreFourComputerAndTwoHumanOnes) {
  keep_cities(30);
  // Only two empires are dealt cities here, yet all six must get their name, color and cleared
  // points.
  empire_count = -2;
  deal_default_empires();
  // Indexed by empire number, so slot 0 is a filler that the loop from 1 skips; the neutral name
  // is checked on its own below.
  const std::string names[] = {"", "Red.", "Ogre.", "Aqua.", "Bluto.", "HUNK ", "KONG "};
  const float colors[] = {2, 4, 6, 3, 9, 13, 15};
  for (int e = 1; e <= 6; ++e) {
    EXPECT_EQ(empire_name(e), names[e]);
    EXPECT_EQ(empire_color(e), colors[e]);
    EXPECT_EQ(rd_points(e), 0);
  }
  EXPECT_EQ(max_unit_number, 10);
  EXPECT_EQ(luck_compensation, 1);
  EXPECT_EQ(empire_name(0), " Neutral's ");
}

TEST_F(PresetSetUpsTest, TheTestGameHasTwoComputerEmpiresEachWithACityAndAnArmyOnIt) {
  keep_cities(30);
  // Any value other than 4.01 will do: it shows that the set-up itself wrote the code checked
  // below.
  message_code = 207;
  setup_test_game();

  EXPECT_EQ(empire_count, 2);
  EXPECT_EQ(items_per_city, 1);
  EXPECT_EQ(max_unit_number, 10);
  EXPECT_EQ(luck_compensation, 1);
  EXPECT_EQ(delay_unit, 0);
  EXPECT_EQ(human_delay, 0);
  EXPECT_EQ(empire_name(1), ".Pinky ");
  EXPECT_EQ(empire_color(1), 13);
  EXPECT_EQ(empire_name(2), ".Sissy ");
  EXPECT_EQ(empire_color(2), 15);
  EXPECT_EQ(draw_color, 13);
  EXPECT_FLOAT_EQ(message_code, 4.01f);
  // Empire 1 belongs in city 6 and empire 2 in city 3 as long as both cities are in play.
  for (auto [empire, home] : {std::pair{1, 6}, std::pair{2, 3}}) {
    SCOPED_TRACE(empire);
    EXPECT_EQ(cities(home, city_field::owner), empire);
    EXPECT_EQ(cities(home, city_field::order_kind), 0);
    EXPECT_EQ(rd_points(empire), 0);
    const float x = cities(home, city_field::x), y = cities(home, city_field::y);
    EXPECT_EQ(units(empire, 1, 0, unit_field::x), x);
    EXPECT_EQ(units(empire, 1, 0, unit_field::y), y);
    EXPECT_EQ(units(empire, 1, 0, unit_field::start_x), x);
    EXPECT_EQ(units(empire, 1, 0, unit_field::start_y), y);
    EXPECT_EQ(units(empire, 1, 0, unit_field::heading), 0);
    // An x of 0 marks an empty slot, so each empire has army 0 and no army 1.
    EXPECT_EQ(units(empire, 1, 1, unit_field::x), 0);
  }
  int owned = 0;
  for (int c = 1; c <= 30; ++c) owned += cities(c, city_field::owner) != 0;
  EXPECT_EQ(owned, 2);
  // No army track runs to Norad from the map's corner.
  EXPECT_NE(pixel(0, x_mid(), y_mid()), 16);
}

// Each empire's army 0 stands on its home city; an empire without one has no city and no army.
void expect_homes(int first, int second) {
  int owned = 0;
  for (int c = 1; c <= 30; ++c) owned += cities(c, city_field::owner) != 0;
  // Each home given adds one to the expected total: homes 3 and 0 allow exactly one owned city, so
  // a stray owner elsewhere fails.
  EXPECT_EQ(owned, (first != 0) + (second != 0));
  for (auto [empire, home] : {std::pair{1, first}, std::pair{2, second}}) {
    SCOPED_TRACE(empire);
    if (home == 0) {
      // The whole slot must be blank, not just its position.
      for (int field = 0; field <= 12; ++field)
        EXPECT_EQ(units(empire, kind::army, 0, field), 0) << "field " << field;
      continue;
    }
    EXPECT_EQ(cities(home, city_field::owner), empire);
    // Without this, an army at (0, 0) on a removed city would pass the two position checks that
    // follow.
    EXPECT_NE(cities(home, city_field::x), 0);
    EXPECT_EQ(units(empire, kind::army, 0, unit_field::x), cities(home, city_field::x));
    EXPECT_EQ(units(empire, kind::army, 0, unit_field::y), cities(home, city_field::y));
  }
}

// Cities 1 to 30 but those named.
std::vector<int> all_but(std::initializer_list<int> removed) {
  std::vector<int> kept;
  for (int c = 1; c <= 30; ++c)
    if (std::find(removed.begin(), removed.end(), c) == removed.end()) kept.push_back(c);
  return kept;
}

TEST_F(PresetSetUpsTest, ATestEmpireWhoseCityWasRemovedTakesTheFirstCityLeftThatIsNotTheOthers) {
  // Empire 1 wants city 6 and empire 2 wants city 3; a missing one is replaced by the lowest city
  // left that the other does not take. With 3 and 6 both gone they get 1 and 2. When only city 3
  // is left, empire 1 gets it and empire 2 has no home.
  const struct {
    const char* what;
    std::vector<int> kept;
    int first, second;  // the home cities set up, 0 for none
  } cases[] = {
      {"all thirty", all_but({}), 6, 3},
      {"LA removed", all_but({6}), 1, 3},
      {"Norad removed", all_but({3}), 6, 1},
      {"both removed", all_but({3, 6}), 1, 2},
      {"the first cities removed too", all_but({1, 2, 3, 6}), 4, 5},
      {"LA and Norad alone left", {3, 6}, 6, 3},
      {"Norad alone left", {3}, 3, 0},
      {"one other city alone left", {17}, 17, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int city = 1; city <= 30; ++city) {
      if (std::find(c.kept.begin(), c.kept.end(), city) != c.kept.end()) continue;
      cities(city, city_field::x) = 0;
      cities(city, city_field::y) = 0;
    }
    setup_test_game();
    EXPECT_EQ(empire_count, 2);
    EXPECT_EQ(empire_name(2), ".Sissy ");
    expect_homes(c.first, c.second);
  }
}

TEST_F(PresetSetUpsTest, TheTestGameOnFewerCitiesStartsWithBothEmpiresAndTheirArmies) {
  for (const int count : {1, 2, 3, 5, 30}) {
    for (const float seed : {1.0f, 7.0f, 123.0f}) {
      SCOPED_TRACE(std::to_string(count) + " cities, seed " + std::to_string(seed));
      SetUp();
      platform::seed_random(seed);
      // The answers are queued before the dialog starts, because the call below does not return
      // until it has read them.
      answer({std::to_string(count), "0"}, device.now() + 0.5);
      run_new_game_dialog();
      ASSERT_EQ(cities_kept(), count);
      // Which cities survive depends on the seed, so the homes are read from the owners. If an
      // empire owned two cities, the later would win here and the total in expect_homes would
      // fail.
      int first = 0, second = 0;
      for (int c = 1; c <= 30; ++c) {
        if (cities(c, city_field::owner) == 1) first = c;
        if (cities(c, city_field::owner) == 2) second = c;
      }
      EXPECT_NE(first, 0);
      // A single city goes to empire 1, which leaves empire 2 without a home.
      EXPECT_EQ(second != 0, count > 1);
      expect_homes(first, second);
    }
  }
}

}  // namespace
