// An end the player asks for, once the window is open, ends the process within the bound even
// where the window system no longer answers, and passes the signal on to SDL as a close.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/end_bound.h"
#include "platform/sdl/way_out.h"
#include "support/environment_setting.h"

namespace {

using namespace std::chrono_literals;
using platform::EndBound;

constexpr const char* kUnanswered =
    "^the display did not answer: the game ends, leaving its window to the window system\n$";
constexpr const char* kSecondSignal =
    "^a second signal: the game ends at once, leaving its window to the window system\n$";

// SDL's own handler as SDL has it: it makes the signal a close for the event loop, and puts
// itself back in place.
std::atomic<int> g_closes{0};
void sdl_like_close(int number) {
  signal(number, &sdl_like_close);
  g_closes.fetch_add(1);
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

[[noreturn]] void say_and_leave(const char* text, int status) {
  (void)!write(STDERR_FILENO, text, std::strlen(text));
  _exit(status);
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

// A second signal ends the game whether or not the window system would have let go in time (a
// player who presses Ctrl+C twice on a display that answers): it says so, and no more.
TEST(SdlEndBoundDeathTest, ASecondSignalEndsTheProcessAtOnceSayingSo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    int first, second;
  } kPairs[] = {{"TERM, TERM", SIGTERM, SIGTERM},
                {"Ctrl+C, Ctrl+C", SIGINT, SIGINT},
                {"TERM, Ctrl+C", SIGTERM, SIGINT}};
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.what);
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(SIGINT);
          take_like_sdl(SIGTERM);
          // A bound past the deadline: only the second signal can end the process in time.
          EndBound bound(60s);
          raise(pair.first);
          raise(pair.second);
          wait_for_good();
        },
        testing::ExitedWithCode(0), kSecondSignal);
  }
}

// The bound runs from the first end asked for: a later one does not start it again.
TEST(SdlEndBoundDeathTest, TheBoundCountsFromTheFirstEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto tsan = testing_support::no_sleep_on_the_way_out();
  EXPECT_EXIT(
      {
        take_like_sdl(SIGTERM);
        EndBound bound(2s);
        raise(SIGTERM);
        // Gone 2 s after the TERM; a bound started again at the game's end would hold it to 3.5 s.
        std::thread([] {
          std::this_thread::sleep_for(2700ms);
          say_and_leave(
              "still there 2.7 s after a TERM with a bound of 2 s: the game's end 1.5 s "
              "after the TERM started the bound again\n",
              9);
        }).detach();
        std::this_thread::sleep_for(1500ms);
        bound.game_ended(0);
        wait_for_good();
      },
      testing::ExitedWithCode(0), kUnanswered);
}

TEST(SdlEndBoundDeathTest, ATeardownThatLetsGoInTimeEndsWithoutAWord) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    std::chrono::milliseconds bound, teardown;
  } kTeardowns[] = {{100ms, 0ms}, {400ms, 100ms}};
  for (const auto& teardown : kTeardowns) {
    SCOPED_TRACE(testing::Message() << "a teardown of " << teardown.teardown.count()
                                    << " ms within a bound of " << teardown.bound.count() << " ms");
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(SIGTERM);
          {
            EndBound bound(teardown.bound);
            raise(SIGTERM);
            bound.game_ended(0);
            std::this_thread::sleep_for(teardown.teardown);
          }
          // Well past the bound, which has ended with the teardown.
          std::this_thread::sleep_for(teardown.bound + 300ms);
          _exit(7);
        },
        testing::ExitedWithCode(7), "^$");
  }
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

// The tests below raise a signal in a bound's process: a fault that makes it end the process
// must fail them, so each runs in a process of its own, which ends with this status once every
// check has passed and says what failed otherwise.
constexpr int kChecked = 42;

// From the bound's end a signal ends the process at once with the game's status and no word: SDL's
// handler, given it back, would take it as a close that nothing reads any more.
TEST(SdlEndBoundDeathTest, PassesTheSignalOnToSdlAndAfterTheBoundLeavesAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number == SIGINT ? "a Ctrl+C" : "a TERM");
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(number);
          g_closes = 0;
          {
            EndBound bound(60s);
            raise(number);
            if (g_closes != 1) say_and_leave("SDL was not told of the close\n", 1);
            // SDL's handler put itself back: the bound's must be in place again for a second
            // signal.
            struct sigaction now {};
            sigaction(number, nullptr, &now);
            if (now.sa_handler == &sdl_like_close)
              say_and_leave("the bound no longer takes the signal\n", 1);
            bound.game_ended(3);
          }
          raise(number);
          say_and_leave("a signal after the bound did not end the process\n", kChecked);
        },
        testing::ExitedWithCode(3), "^$");
  }
}

// A signal on another thread as the bound ends, once its end has waited out the handlers running,
// finds the bound's handler: it ends the process with the game's status. Passed on to SDL's, it
// would put SDL's back, and SDL's end would give the signal its default, for a later one to end
// the game by it.
TEST(SdlEndBoundDeathTest, ASignalAsTheBoundEndsEndsTheProcessWithTheGamesStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number == SIGINT ? "a Ctrl+C" : "a TERM");
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(number);
          struct sigaction bounds {};
          {
            EndBound bound(60s);
            sigaction(number, nullptr, &bounds);
            bound.game_ended(3);
          }
          // That moment, the bound ended and its handler still in place.
          sigaction(number, &bounds, nullptr);
          raise(number);
          // SDL's end: its handler, where it stands, gives way to the default.
          struct sigaction now {};
          sigaction(number, nullptr, &now);
          if (now.sa_handler == &sdl_like_close) signal(number, SIG_DFL);
          raise(number);
          say_and_leave("a signal as the bound ended did not end the process\n", kChecked);
        },
        testing::ExitedWithCode(3), "^$");
  }
}

// SDL's handler, slow to return: a signal still in flight as the bound ends.
std::atomic<bool> g_in_slow_close{false};
void slow_sdl_like_close(int number) {
  g_in_slow_close = true;
  timespec start{}, now{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  do clock_gettime(CLOCK_MONOTONIC, &now);
  while ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000 < 200);
  signal(number, &slow_sdl_like_close);
}

TEST(SdlEndBoundDeathTest, ASignalInFlightAsTheBoundEndsLeavesNoHandlerOfTheBounds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(10);
        struct sigaction slow {};
        slow.sa_handler = &slow_sdl_like_close;
        sigemptyset(&slow.sa_mask);
        sigaction(SIGTERM, &slow, nullptr);
        std::thread signalled;
        {
          EndBound bound(60s);
          signalled = std::thread([] { raise(SIGTERM); });
          for (int i = 0; i < 5000 && !g_in_slow_close; ++i) std::this_thread::sleep_for(1ms);
          if (!g_in_slow_close) say_and_leave("the signal never reached SDL\n", 1);
          // The bound ends here, while the signal's handler still runs on the other thread.
        }
        signalled.join();
        // The bound's handler, put back after the bound had ended, would not end the process.
        raise(SIGTERM);
        say_and_leave("a signal after the bound did not end the process\n", kChecked);
      },
      testing::ExitedWithCode(0), "^$");
}

// Once the window is gone the exit may still take a while (SDL's end, static objects, the
// libraries' exit handlers): a TERM or Ctrl+C then ends the process at once with the game's
// status, without a word, and one ignored at the start stays ignored. A bound started again in
// the same process (SDL, started again, finds the earlier bound's handler and takes no signal of
// its own) passes the signal on to SDL as the first did.
TEST(SdlEndBoundDeathTest, ASignalInTheLastMomentEndsTheProcessWithTheGamesStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number == SIGINT ? "a Ctrl+C" : "a TERM");
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(number);
          {
            EndBound bound(60s);
            bound.game_ended(3);
          }
          // SDL's end: its handler, where it stands, gives way to the default.
          struct sigaction now {};
          sigaction(number, nullptr, &now);
          if (now.sa_handler == &sdl_like_close) signal(number, SIG_DFL);
          raise(number);
          say_and_leave("a signal after the bound did not end the process\n", kChecked);
        },
        testing::ExitedWithCode(3), "^$");
    EXPECT_EXIT(
        {
          alarm(10);
          take_like_sdl(number);
          { EndBound first(60s); }
          g_closes = 0;
          {
            EndBound again(60s);
            raise(number);
            if (g_closes != 1) say_and_leave("SDL was not told of the close\n", 1);
            again.game_ended(4);
          }
          raise(number);
          say_and_leave("a signal after the bound did not end the process\n", kChecked);
        },
        testing::ExitedWithCode(4), "^$");
  }
  EXPECT_EXIT(
      {
        alarm(10);
        signal(SIGINT, SIG_IGN);
        { EndBound bound(60s); }
        raise(SIGINT);
        _exit(5);
      },
      testing::ExitedWithCode(5), "^$");
}

// The game leaves while its standard error takes nothing (a terminal paused with Ctrl+S, a pager
// that does not read): whatever else comes meanwhile, the one leaving finishes once it drains.

// The threads of this process, by their kernel ids.
std::vector<pid_t> threads_of_this_process() {
  std::vector<pid_t> threads;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* task = readdir(tasks))
      if (task->d_name[0] != '.') threads.push_back(static_cast<pid_t>(std::atoi(task->d_name)));
    closedir(tasks);
  }
  return threads;
}

void signal_every_thread(int number) {
  for (const pid_t thread : threads_of_this_process())
    syscall(SYS_tgkill, getpid(), thread, number);
}

// The thread held in a write to standard error, once one is (the kernel tells which call each
// thread waits in).
pid_t thread_held_writing_its_line() {
  for (int look = 0; look < 2000; ++look) {
    for (const pid_t thread : threads_of_this_process()) {
      std::ifstream waits_in("/proc/self/task/" + std::to_string(thread) + "/syscall");
      long call = -1;
      std::string descriptor;
      if (waits_in >> call >> descriptor && call == SYS_write && descriptor == "0x2") return thread;
    }
    std::this_thread::sleep_for(5ms);
  }
  say_and_leave("no thread came to write its line\n", 95);
}

// Where the scenario stands as the test means it to, it says so on this pipe.
int g_ready = -1;
void ready() {
  (void)!write(g_ready, "!", 1);
}

struct HeldLeave {
  const char* what;
  void (*scenario)();  // in a process of its own; it ends the process
  int status;
  const char* line;
};

const HeldLeave kHeldLeaves[] = {
    {"the lost display's line held while the bound runs out",
     [] {
       take_like_sdl(SIGTERM);
       auto* bound = new EndBound(100ms);
       std::thread([] { platform::leave_for_lost_display(); }).detach();
       thread_held_writing_its_line();
       bound->game_ended(0);
       ready();
       wait_for_good();
     },
     1, "^the display was lost: the game ends\n$"},
    {"a second signal on the thread whose lost display's line is held",
     [] {
       take_like_sdl(SIGTERM);
       new EndBound(60s);
       raise(SIGTERM);
       std::thread([] { platform::leave_for_lost_display(); }).detach();
       syscall(SYS_tgkill, getpid(), thread_held_writing_its_line(), SIGTERM);
       ready();
       wait_for_good();
     },
     1, "^the display was lost: the game ends\n$"},
    {"signals on every thread while the bound's line is held",
     [] {
       take_like_sdl(SIGTERM);
       auto* bound = new EndBound(100ms);
       bound->game_ended(0);
       thread_held_writing_its_line();
       signal_every_thread(SIGTERM);
       signal_every_thread(SIGTERM);
       ready();
       wait_for_good();
     },
     0, kUnanswered},
};

// Runs the scenario in a process of its own whose standard error is a pipe filled to the brim,
// drained a moment after the scenario is ready; then says what that process said past the filling
// and ends with its status.
[[noreturn]] void leave_with_standard_error_held(void (*scenario)()) {
  int held[2], readiness[2];
  if (pipe(held) != 0 || pipe(readiness) != 0) say_and_leave("no pipe\n", 96);
  const pid_t child = fork();
  if (child == 0) {
    close(held[0]);
    close(readiness[0]);
    g_ready = readiness[1];
    dup2(held[1], STDERR_FILENO);
    close(held[1]);
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
    while (write(STDERR_FILENO, ".", 1) == 1) {
    }
    fcntl(STDERR_FILENO, F_SETFL, flags);
    scenario();
    _exit(97);
  }
  close(held[1]);
  close(readiness[1]);
  pollfd is_ready{readiness[0], POLLIN, 0};
  if (poll(&is_ready, 1, 10'000) <= 0) {
    kill(child, SIGKILL);
    say_and_leave("the scenario never came about\n", 94);
  }
  // Time for the bound of 100 ms to run out meanwhile.
  std::this_thread::sleep_for(400ms);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  std::string said;
  char chunk[65536];
  for (;;) {
    pollfd readable{held[0], POLLIN, 0};
    if (poll(&readable, 1, 50) > 0) {
      const ssize_t got = read(held[0], chunk, sizeof chunk);
      if (got <= 0) break;
      said.append(chunk, static_cast<std::size_t>(got));
    }
    if (std::chrono::steady_clock::now() > deadline) break;
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      say_and_leave("the game was still there 5 s after its standard error drained\n", 99);
    }
    std::this_thread::sleep_for(10ms);
  }
  said.erase(0, said.find_first_not_of('.'));
  (void)!write(STDERR_FILENO, said.data(), said.size());
  if (WIFSIGNALED(status)) say_and_leave("the game was ended by a signal\n", 98);
  _exit(WEXITSTATUS(status));
}

TEST(SdlEndBoundDeathTest, ALeaveHeldByItsStandardErrorFinishesOnceItDrains) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto tsan = testing_support::no_sleep_on_the_way_out();
  for (const HeldLeave& leave : kHeldLeaves) {
    SCOPED_TRACE(leave.what);
    EXPECT_EXIT(leave_with_standard_error_held(leave.scenario),
                testing::ExitedWithCode(leave.status), leave.line);
  }
}

}  // namespace
