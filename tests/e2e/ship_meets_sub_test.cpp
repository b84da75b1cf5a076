// A human's ship steps beside an enemy sub in a game started from the very beginning: the sub
// intercepts it, the ship is offered the sub and attacks it, and the sub fires back, each roll
// as the generator's draws decide them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/random.h"
#include "platform/text.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/game_test.h"
#include "support/placers.h"

namespace {

using namespace game;

constexpr int kAnn = 1, kBob = 2;

// A stretch of open sea where the ship can step east and the sub wait beyond it.
bool find_open_sea(float& x, float& y) {
  for (int sy = 20; sy <= 330; sy += 10) {
    for (int sx = 20; sx <= 560; sx += 10) {
      bool sea = true;
      for (int dx = -20; dx <= 60 && sea; ++dx)
        for (int dy = -20; dy <= 20 && sea; dy += 4) sea = terrain(sx + dx, sy + dy) == 1;
      if (sea) {
        x = static_cast<float>(sx);
        y = static_cast<float>(sy);
        return true;
      }
    }
  }
  return false;
}

class ShipMeetsSub : public testing_support::GameTest {};

TEST_F(ShipMeetsSub, TheSubInterceptsTheShipAttacksAndTheSubFiresBack) {
  device.set_time_of_day(0);
  device.at(0.1, [] {
    if (platform::current_screen() != screen_image) platform::push_key(platform::plain_key(27));
  });
  device.at(0.2, [] {
    if (platform::error_trap_installed()) install_counting_trap();
  });
  // The world map, all cities, Ann and Bob (a computer), delay 1; no city handed out.
  double t = 0.5;
  for (const char* line : {"", "", "2", "", "Ann", "4", "Bob.", "9", ""}) {
    device.line_at(t, line);
    t += 1;
  }
  device.key_at(t + 1, platform::plain_key(13));

  // Ann's ship and Bob's sub go to sea as the first turn begins; the game ends with Ann's turn.
  float sea_x = 0, sea_y = 0;
  empire_turn_hook = [&](TurnMoment moment) {
    if (moment == TurnMoment::End) {
      platform::request_close();
      return;
    }
    ASSERT_TRUE(find_open_sea(sea_x, sea_y));
    testing_support::place_unit(kAnn, kind::ship, 0, sea_x, sea_y);
    testing_support::place_unit(kBob, kind::sub, 0, sea_x + 29, sea_y);
  };

  // When the ship asks for orders, the pointer goes to the right edge of the steering square
  // and clicks: a step of 19 pixels east, which ends 10 from the sub, inside both strike radii.
  // The generator is set just then, so the three rolls take these draws:
  //   r1 0.4330: interception, (10 - 0) x r1 = 4.33 rounds to 4, \ 5 = 0: a miss; the luck
  //              moves 50 to Ann (Ann 50, Bob -50).
  //   r2 0.2819: Ann's attack, (15 - 50/15) x r2 = 3.29 rounds to 3, \ 5 = 0: a miss; 66 to Bob
  //              (Ann -16, Bob 16).
  //   r3 0.7292: the sub's return fire, (9 - 16/15) x r3 = 5.79 rounds to 6, \ 6 = 1: a hit;
  //              Bob gains 100 less 33 (Ann -83, Bob 83), and the ship is lost.
  std::size_t clicked_at = 0;
  device.on_wait("the order loop", [this, &clicked_at] {
    clicked_at = device.records().size();
    platform::set_random_state(31);
    device.mouse_move_at(device.now(), 420, 160);
    device.click_at(device.now() + 0.1, 1);
  });
  // Ann takes the offer of the sub with a left click.
  device.on_wait("the attack prompt", [this] { device.click_at(device.now() + 0.1, 1); });

  EXPECT_FALSE(run_game(start_program));
  ASSERT_GT(clicked_at, 0u) << "the ship never asked for orders";

  // Everything heard from the click on, in order.
  std::vector<std::string> heard;
  for (std::size_t i = clicked_at; i < device.records().size(); ++i) {
    const auto& r = device.records()[i];
    if (r.kind == "sound" || r.kind == "melody") heard.push_back(r.detail);
  }
  const std::vector<std::string> expected_order = {
      "sound\\Vintercepting.wav",  // the sub's alarm
      "Sound\\shields.wav",        // its shot, a miss
      "sound\\crawl.wav",          // the step, heard once it has been fought over
      "o5l64ca",                   // the offer of the sub
      "Sound\\fireball.wav",       // Ann's attack, a miss
      "Sound\\fireball.wav",       // the sub's return fire, a hit
  };
  std::size_t next = 0;
  for (const std::string& h : heard)
    if (next < expected_order.size() && h == expected_order[next]) ++next;
  EXPECT_EQ(next, expected_order.size()) << "heard in order up to " << next;

  EXPECT_EQ(units(kAnn, kind::ship, 0, unit_field::x), 0);
  EXPECT_EQ(units(kBob, kind::sub, 0, unit_field::x), sea_x + 29);
  EXPECT_EQ(units(kBob, kind::sub, 0, unit_field::kills), 1);
  EXPECT_EQ(hits(kBob), 1);
  EXPECT_EQ(hits(kAnn), 0);
  EXPECT_FLOAT_EQ(luck_balance(kAnn), -83);
  EXPECT_FLOAT_EQ(luck_balance(kBob), 83);
}

}  // namespace
