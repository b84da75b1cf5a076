// Closing the window ends the game at once, whatever it waits in: a pause of any length, a
// message's hold, a melody, the Pause key's halt and every wait for the player.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "computer_game.h"
#include "display/messages.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "platform/tones.h"
#include "setup/start_program.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "support/game_screen.h"
#include "support/placers.h"

namespace {

using namespace game;
using testing_support::click_bar_button;
using testing_support::Mouse;

// A close must end the program this soon after it is made, on the test clock.
constexpr double kPromptly = 0.5;

// The screen as start-up leaves it, for the waits tried alone; a whole game sets up its own.
class ClosingWaitsTest : public testing_support::GameScreenTest {
 public:
  using GameTest::device;

  // The window closes when this runs; the moment is kept for the check.
  std::function<void()> closer() {
    return [this] {
      closed_at_ = device.now();
      platform::request_close();
    };
  }
  // The window closes `after` seconds from now, by the script's clock: a wait that runs past
  // the moment sees it late.
  void close_after(double after) {
    const double at = device.now() + after;
    device.at(at, [this, at] {
      closed_at_ = at;
      platform::request_close();
    });
  }

  // The default deal of six up to HUNK's first unit's orders, the first empire the player moves:
  // the world map, all thirty cities, six empires as dealt, two units a city, game speed 1, and
  // the hand-out ended at once (unless the hand-out is what the test waits in).
  void script_to_the_orders(bool end_the_hand_out = true) {
    device.set_time_of_day(0);
    computer_game::answer_dialog(device, {"", "", "-6", "", ""});
    if (end_the_hand_out)
      device.on_wait("city hand-out", [] { platform::push_key(platform::plain_key(13)); });
  }

  // Runs `wait` (the whole game from its start, or one wait of it) until the close ends it; the
  // exit status, and how long after the close the program ended.
  void expect_prompt_end(const std::function<void()>& wait) {
    int code = -1;
    try {
      wait();
      ADD_FAILURE() << "the wait came back";
    } catch (const platform::ProgramExit& exit) {
      code = exit.code;
    }
    ASSERT_GE(closed_at_, 0) << "the script never closed the window";
    EXPECT_EQ(code, 0);
    EXPECT_LT(device.now() - closed_at_, kPromptly)
        << "closed at " << closed_at_ << " s, ended at " << device.now() << " s";
  }

  double closed_at_ = -1;
};

// Each pass of the order loop looks at the delay; once "s" has made it 128, the window closes a
// second into the pass.
struct CloseAtDelay128 {
  ClosingWaitsTest* test;
  void operator()() const {
    if (delay_unit < 128) {
      test->device.on_wait("the order loop", *this);
      return;
    }
    test->close_after(1);
  }
};

struct Wait {
  const char* name;
  std::function<void(ClosingWaitsTest&)> arrange;
  // The game from its start, or else the one wait that `arrange` sets up.
  std::function<void()> wait = [] { start_program(); };
};

void PrintTo(const Wait& wait, std::ostream* out) {
  *out << wait.name;
}

const Wait kWaits[] = {
    {"Instructions", [](ClosingWaitsTest& t) { t.device.on_wait("instructions", t.closer()); }},
    {"TypedAnswer",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders(false);
       t.device.on_wait("typed input", t.closer());
     }},
    {"HandOut",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders(false);
       t.device.on_wait("city hand-out", t.closer());
     }},
    {"OrderLoop",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders();
       t.device.on_wait("the order loop", t.closer());
     }},
    // "s" seven times doubles the delay to 128, and the order loop's passes pause for seconds
    // at a time; the close comes a second into such a pass.
    {"PassPauseAtDelay128",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders();
       t.device.on_wait("the order loop", [&t] {
         t.device.type_at(t.device.now(), "sssssss");
         t.device.on_wait("the order loop", CloseAtDelay128{&t});
       });
     }},
    {"GuardActivation",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders();
       t.device.on_wait("the order loop", [&t] {
         click_bar_button(t.device, t.device.now(), 11, Mouse::Right);
         t.device.on_wait("the guard activation", t.closer());
       });
     }},
    {"EndPicture",
     [](ClosingWaitsTest& t) {
       t.script_to_the_orders();
       t.device.on_wait("the order loop", [&t] {
         platform::push_key(platform::plain_key(27));
         t.device.on_wait("a key", t.closer());
       });
     }},
    {"MessageHoldAtDelay128",
     [](ClosingWaitsTest& t) {
       delay_unit = 128;
       message_code = 3.009f;  // held some twelve seconds at delay 1
       message_text = " NO Reserves";
       t.close_after(0.01);
     },
     [] { show_message(); }},
    {"LongestPause",
     [](ClosingWaitsTest& t) {
       delay_unit = 131072;
       t.close_after(0.01);
     },
     [] { wait_delay_units(16); }},
    {"Melody", [](ClosingWaitsTest& t) { t.close_after(0.01); },
     [] { platform::play_music_macro("T32 L1 O1 C D E F G A B"); }},
    {"PauseKeysHalt",
     [](ClosingWaitsTest& t) {
       t.device.pause_at(t.device.now() + 0.01);
       t.device.on_wait("pause", t.closer());
     },
     [] {
       for (;;) platform::delay_seconds(0.01);
     }},
};

class CloseInAWait : public ClosingWaitsTest, public ::testing::WithParamInterface<Wait> {};

TEST_P(CloseInAWait, EndsTheProgramAtOnce) {
  GetParam().arrange(*this);
  expect_prompt_end(GetParam().wait);
}

INSTANTIATE_TEST_SUITE_P(Waits, CloseInAWait, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
