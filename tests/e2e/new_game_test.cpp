// A whole start, headless: the instructions, the map choice and the new-game dialog answered by a
// script, up to where the first empire's turn begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_player/computer_player.h"
#include "platform/errors.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace {

using namespace game;

int x_of(int city) {
  return static_cast<int>(cities(city, city_field::x));
}
int y_of(int city) {
  return static_cast<int>(cities(city, city_field::y));
}
int page_pixel(int page, int x, int y) {
  return platform::screen_page(page).row(y)[x];
}

TEST(NewGameEndToEnd, TheDialogSetsUpTheGameInFrontOfTheMap) {
  platform::HeadlessDevice device;
  device.set_time_of_day(0);  // the same seed, so the same cities stay in play on every run

  // Esc leaves the instructions, if they are on the screen.
  device.at(0.1, [] {
    if (platform::current_screen() != screen_image) platform::push_key(platform::plain_key(27));
  });
  double t = 0.5;
  for (const char* line : {"", "12", "2", "3", "Ann", "4", "Bob.", "9", "2"}) {
    device.line_at(t, line);
    t += 1;
  }

  // Once the hand-out is on, Ann takes the first city in play and Bob the last one.
  std::vector<int> in_play;
  device.at(t, [&device, &in_play, t] {
    for (int c = 1; c <= 30; ++c)
      if (cities(c, city_field::x) != 0) in_play.push_back(c);
    ASSERT_EQ(in_play.size(), 12u);
    device.mouse_move_at(t + 0.1, x_of(in_play.front()) + 2, y_of(in_play.front()) + 1);
    device.click_at(t + 0.2, 1);
    device.key_at(t + 0.5, platform::plain_key(32));
    device.mouse_move_at(t + 0.9, x_of(in_play.back()) - 4, y_of(in_play.back()));
    device.click_at(t + 1.0, 1);
    device.key_at(t + 1.3, platform::plain_key(13));
  });

  // The window closes as the first empire's turn begins, before anything of it is drawn.
  float turn_begun = -1, empire_begun = -1;
  empire_turn_hook = [&](TurnMoment moment) {
    if (moment != TurnMoment::Start) return;
    turn_begun = turn_number;
    empire_begun = acting_empire;
    platform::request_close();
  };
  int exit_code = -1;
  try {
    start_program();
    ADD_FAILURE() << "the start came back";
  } catch (const platform::ProgramExit& exit) {
    exit_code = exit.code;
  }
  empire_turn_hook = nullptr;
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(turn_begun, 1);
  EXPECT_EQ(empire_begun, 1);

  ASSERT_EQ(in_play.size(), 12u);
  const int ann_city = in_play.front(), bob_city = in_play.back();
  EXPECT_EQ(empire_count, 2);
  EXPECT_EQ(items_per_city, 3);
  EXPECT_EQ(human_delay, 2);
  EXPECT_EQ(empire_name(1), "Ann ");
  EXPECT_EQ(empire_name(2), "Bob. ");
  // The "." typed in Bob's name makes his a computer empire.
  EXPECT_FALSE(is_computer_empire(1));
  EXPECT_TRUE(is_computer_empire(2));
  EXPECT_EQ(empire_color(1), 4);
  EXPECT_EQ(empire_color(2), 9);
  EXPECT_EQ(rd_points(1), 10);
  EXPECT_EQ(rd_points(2), 10);
  for (int c = 1; c <= 30; ++c) {
    SCOPED_TRACE(c);
    const float owner = c == ann_city ? 1 : c == bob_city ? 2 : 0;
    EXPECT_EQ(cities(c, city_field::owner), owner);
    EXPECT_EQ(cities(c, city_field::order_kind), owner != 0 ? 1 : 0);
    EXPECT_EQ(cities(c, city_field::required), owner != 0 ? 2 : 0);
  }
  for (int e = 0; e <= 11; ++e)
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(units(e, k, 0, unit_field::x), 0);

  // The map page: the two cities in their owners' colours, a neutral one in colour 2, the map
  // itself around them, and the hand-out's lines on the panel.
  EXPECT_EQ(page_pixel(0, x_of(ann_city), y_of(ann_city)), 4);
  EXPECT_EQ(page_pixel(0, x_of(bob_city), y_of(bob_city)), 9);
  EXPECT_EQ(page_pixel(0, x_of(in_play[1]), y_of(in_play[1])), 2);
  int land = 0, sea = 0;
  for (int x = 1; x <= 638; x += 4)
    for (int y = 1; y <= 350; y += 4) {
      land += page_pixel(0, x, y) == 8;
      sea += page_pixel(0, x, y) == 1;
    }
  EXPECT_GT(land, 1000);
  EXPECT_GT(sea, 1000);
  EXPECT_EQ(platform::read_page_text_row(0, 24).substr(0, 33), "[space] defers, [Enter] completes");
  EXPECT_EQ(platform::read_page_text_row(0, 25).substr(0, 19), "Bob.  Point & Click");
  EXPECT_TRUE(device.records_of("box").empty());
  EXPECT_EQ(platform::pending_error_code(), 0);
}

}  // namespace
