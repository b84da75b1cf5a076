// The program start: reset, seeding from the clock, the trap, the tables, the screen and the map.
#include <optional>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "setup/start_program.h"
#include "support/game_test.h"

namespace {

using StartProgramTest = testing_support::GameTest;

TEST_F(StartProgramTest, ReachesTheGameWithTheMapDrawnAndTheGeneratorSeededFromTheClock) {
  // Leftovers of an earlier game that the start must clear.
  game::empire_count = 4;
  game::world_map_macro = "C4";

  device.set_time_of_day(0);  // midnight: the seeding leaves state 0
  device.at(0.1, [] {
    if (platform::current_screen() != game::screen_image)
      platform::push_key(platform::plain_key(27));
  });
  device.line_at(0.5, "");

  struct Seen {
    uint32_t random_state;
    bool trap;
    int land;
    bool cities_neutral;
    int cities_shown;
    int other_changes;
    bool page0_ours;
  };
  std::optional<Seen> seen;
  device.at(2.0, [&] {
    Seen s{platform::random_state(), platform::error_trap_installed(), 0, true, 0, 0, false};
    // After the map choice the game draws on and shows page 0 of its own screen.
    s.page0_ours = platform::current_screen() == game::screen_image &&
                   platform::drawing_page_number() == 0 && platform::visible_page_number() == 0;
    for (int x = 1; x <= 638; ++x)
      for (int y = 1; y <= 350; ++y) s.land += game::terrain(x, y) == 8;
    for (int c = 1; c <= 30; ++c) s.cities_neutral &= game::cities(c, 0) == 0;
    // The first redraw: each city a small cross in the neutral colour over the clean map.
    const platform::Image& shown = platform::screen_page(0);
    const platform::Image& clean = platform::screen_page(3);
    for (int c = 1; c <= 30; ++c) {
      const int x = static_cast<int>(game::cities(c, 1)), y = static_cast<int>(game::cities(c, 2));
      s.cities_shown += shown.pixels[y * 640 + x] == 2;
    }
    // The map area only: below it the new-game dialog has begun asking its questions.
    for (std::size_t i = 0; i < std::size_t{640} * 352; ++i)
      s.other_changes += shown.pixels[i] != clean.pixels[i] && shown.pixels[i] != 2;
    seen = s;
  });
  device.close_at(2.5);

  EXPECT_THROW(game::start_program(), platform::ProgramExit);

  ASSERT_TRUE(seen.has_value()) << "the start never reached the game";
  EXPECT_EQ(seen->random_state, 0u);
  EXPECT_TRUE(seen->trap);
  EXPECT_EQ(seen->land, 62704);
  EXPECT_TRUE(seen->cities_neutral);
  EXPECT_EQ(seen->cities_shown, 30);
  EXPECT_EQ(seen->other_changes, 0);
  EXPECT_TRUE(seen->page0_ours);
  EXPECT_EQ(game::empire_count, 0);
  EXPECT_EQ(game::world_map_macro.size(), 3701u);
}

}  // namespace
