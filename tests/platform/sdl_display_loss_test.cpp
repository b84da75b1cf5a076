// The display lost under a running game: the process ends there and then with status 1, whatever
// the game thread is doing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/sdl/lost_display.h"
#include "platform/sdl/sdl_device.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "window_run.h"

namespace {

using namespace std::chrono_literals;

struct GameActivity {
  const char* what;
  void (*carry_on)();  // the game thread calls it again and again
};

const GameActivity kActivities[] = {
    // One nap for the whole pause: the thread sleeps on the nap's condition variable throughout.
    {"a pause", [] { platform::delay_seconds(3600); }},
    {"a wait for the player",
     [] { platform::nap_serving_frames(platform::kPlayerNap, platform::player_input_count()); }},
    {"drawing",
     [] {
       for (int row = 1; row <= 25; ++row) {
         platform::set_text_cursor(row, 1);
         platform::print_text("The display goes away while this row is drawn.", false);
       }
     }},
};

// In the child: the game thread carries on with `activity` while another thread reports the
// display lost.
void lose_the_display_during(const GameActivity& activity) {
  // A hang ends as a signal, a failed test, instead of holding up the suite.
  alarm(10);
  run_in_window([&](platform::SdlDevice&) {
    // The game thread is well into it when the display goes.
    std::thread([] {
      std::this_thread::sleep_for(100ms);
      platform::leave_for_lost_display();
    }).detach();
    for (;;) activity.carry_on();
  });
}

TEST(SdlDisplayLossDeathTest, EndsTheProcessAtOnceWithStatusOneWhateverTheGameThreadDoes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const GameActivity& activity : kActivities) {
    SCOPED_TRACE(activity.what);
    EXPECT_EXIT(lose_the_display_during(activity), testing::ExitedWithCode(1),
                "the display was lost");
  }
}

}  // namespace
