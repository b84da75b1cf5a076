// The one-time initialisation: its constants, each table filled once, and no random draw.
#include <numbers>

#include "platform/random.h"
#include "setup/init_tables.h"
#include "support/game_test.h"

namespace {

using InitTablesTest = testing_support::GameTest;

TEST_F(InitTablesTest, SetsTheConstantsAndEveryTableOnce) {
  platform::set_random_state(0x5A5A00);
  game::init_tables();

  EXPECT_EQ(game::pi, std::numbers::pi_v<float>);
  EXPECT_EQ(static_cast<double>(game::pi), 3.1415927410125732421875);
  EXPECT_EQ(static_cast<double>(game::luck_scale), 0.066666670143604278564453125);
  EXPECT_EQ(game::max_unit_number, 10);

  EXPECT_EQ(game::world_map_macro.size(), 3701u);
  EXPECT_EQ(game::city_count, 30);
  EXPECT_EQ(game::cities(1, 1), 60);
  EXPECT_EQ(game::empire_color(0), 2);
  EXPECT_EQ(game::kind_cost(1), 2);
  EXPECT_EQ(game::kind_fuel(1), 1000);
  EXPECT_EQ(game::kind_radius(4), 12);  // doubled once
  EXPECT_EQ(game::empire_name(0), " Neutral's ");
  EXPECT_EQ(game::city_name(30), "N.Z.");
  EXPECT_EQ(game::messages(10), " No more targets");

  // Nothing in it draws a number: the game's draws all follow from the seeding.
  EXPECT_EQ(platform::random_state(), 0x5A5A00u);
}

}  // namespace
