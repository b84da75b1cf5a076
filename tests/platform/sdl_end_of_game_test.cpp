// The game's own end (Break, the end after the end picture, the window's close) with a window
// system that never lets go of the window: the process ends within the end's bound all the same,
// with the game's status.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/events.h"
#include "platform/sdl/end_bound.h"
#include "support/environment_setting.h"
#include "window_run.h"

namespace {

// Where a test asks, the video's teardown waits for good, as on a display that never answers.
std::atomic<bool> g_hold_video_teardown{false};

}  // namespace

// The device's own call comes here, ahead of SDL's; SDL's own calls inside the library do not.
extern "C" void SDL_QuitSubSystem(Uint32 flags) {
  if ((flags & SDL_INIT_VIDEO) != 0 && g_hold_video_teardown.load())
    for (;;) pause();
  using Quit = void (*)(Uint32);
  static const auto sdls = reinterpret_cast<Quit>(dlsym(RTLD_NEXT, "SDL_QuitSubSystem"));
  sdls(flags);
}

namespace {

using namespace std::chrono_literals;

struct GameEnd {
  const char* what;
  void (*end)();  // on the game thread
  int status;
};

const GameEnd kGameEnds[] = {
    {"an end with a status of its own", [] { throw platform::ProgramExit{3}; }, 3},
    {"the window's close",
     [] {
       platform::request_close();
       platform::handle_pending_events();
     },
     0},
};

TEST(SdlEndOfGameDeathTest, TheGamesOwnEndEndsTheProcessWhereTheTeardownHolds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto tsan = testing_support::no_sleep_on_the_way_out();
  for (const GameEnd& end : kGameEnds) {
    SCOPED_TRACE(end.what);
    EXPECT_EXIT(
        {
          // Three times the bound: no bound ran.
          std::thread([] {
            std::this_thread::sleep_for(3 * platform::EndBound::kBound);
            constexpr const char* kHeld =
                "the game had ended, and its teardown held the process for good\n";
            (void)!write(STDERR_FILENO, kHeld, std::strlen(kHeld));
            _exit(99);
          }).detach();
          g_hold_video_teardown = true;
          run_in_window([&](platform::SdlDevice&) { end.end(); });
          _exit(98);  // the teardown let go
        },
        testing::ExitedWithCode(end.status),
        "^the display did not answer: the game ends, leaving its window to the window system\n$")
        << "the process must end with the game's status";
  }
}

}  // namespace
