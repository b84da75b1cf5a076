// An end the player asks for, once the window is open, ends the process within the bound even
// where the window system no longer answers, and passes the signal on to SDL as a close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "platform/sdl/lost_display.h"

namespace {

using namespace std::chrono_literals;
using platform::EndBound;

constexpr const char* kUnanswered =
    "^the display did not answer: the game ends, leaving its window to the window system\n$";

// SDL's own handler as SDL has it: it makes the signal a close for the event loop, and puts
// itself back in place.
volatile sig_atomic_t g_closes = 0;
void sdl_like_close(int number) {
  signal(number, &sdl_like_close);
  g_closes = g_closes + 1;
}

void take_like_sdl(int number) {
  struct sigaction close {};
  close.sa_handler = &sdl_like_close;
  sigemptyset(&close.sa_mask);
  sigaction(number, &close, nullptr);
}

// The main thread waits for a window system that never answers.
[[noreturn]] void wait_for_good() {
  for (;;) pause();
}

struct EndAskedFor {
  const char* what;
  void (*ask)(EndBound&);
  int status;
};

const EndAskedFor kEnds[] = {
    {"a TERM", [](EndBound&) { raise(SIGTERM); }, 0},
    {"a Ctrl+C", [](EndBound&) { raise(SIGINT); }, 0},
    {"the game's end after a close", [](EndBound& bound) { bound.game_ended(0); }, 0},
    {"the game's end with a status of its own", [](EndBound& bound) { bound.game_ended(3); }, 3},
};

TEST(SdlEndBoundDeathTest, AnEndAskedForEndsTheProcessWhereTheWindowSystemHoldsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const EndAskedFor& end : kEnds) {
    SCOPED_TRACE(end.what);
    EXPECT_EXIT(
        {
          alarm(10);  // a bound that never runs out fails the test, by this signal
          take_like_sdl(SIGINT);
          take_like_sdl(SIGTERM);
          EndBound bound(100ms);
          end.ask(bound);
          wait_for_good();
        },
        testing::ExitedWithCode(end.status), kUnanswered);
  }
}

TEST(SdlEndBoundDeathTest, ASecondSignalEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(10);
        take_like_sdl(SIGINT);
        take_like_sdl(SIGTERM);
        // A bound past the deadline: only the second signal can end the process in time.
        EndBound bound(60s);
        raise(SIGTERM);
        raise(SIGINT);
        wait_for_good();
      },
      testing::ExitedWithCode(0), kUnanswered);
}

TEST(SdlEndBoundDeathTest, ATeardownThatLetsGoInTimeEndsWithoutAWord) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(10);
        take_like_sdl(SIGTERM);
        {
          EndBound bound(100ms);
          raise(SIGTERM);
          bound.game_ended(0);
        }
        // Well past the bound, which has ended with the teardown.
        usleep(400'000);
        _exit(7);
      },
      testing::ExitedWithCode(7), "^$");
}

TEST(SdlEndBoundDeathTest, ASignalSdlDidNotTakeKeepsItsDisposition) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A game started in the background of a script has Ctrl+C ignored: it stays so.
  EXPECT_EXIT(
      {
        alarm(10);
        signal(SIGINT, SIG_IGN);
        EndBound bound(60s);
        raise(SIGINT);
        raise(SIGINT);
        _exit(5);
      },
      testing::ExitedWithCode(5), "^$");
  // Where SDL was told to leave TERM alone, TERM ends the process by itself.
  EXPECT_EXIT(
      {
        alarm(10);
        signal(SIGTERM, SIG_DFL);
        EndBound bound(60s);
        raise(SIGTERM);
        _exit(5);
      },
      testing::KilledBySignal(SIGTERM), "^$");
}

TEST(SdlEndBound, PassesTheSignalOnToSdlAndGivesSdlItsHandlerBackAtTheEnd) {
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  take_like_sdl(SIGTERM);
  g_closes = 0;
  {
    EndBound bound(60s);
    raise(SIGTERM);
    EXPECT_EQ(g_closes, 1) << "SDL was not told of the close";
    // SDL's handler put itself back: the bound's must be in place again for a second signal.
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_NE(now.sa_handler, &sdl_like_close) << "the bound no longer takes TERM";
  }
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, &sdl_like_close) << "SDL's handler was not given back";
  sigaction(SIGTERM, &before, nullptr);
}

}  // namespace
