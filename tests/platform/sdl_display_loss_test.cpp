// The display lost under a running game: the process ends there and then with status 1, whatever
// the game thread is doing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// A crash inside the window system's libraries: a store to an address no one maps. A handler that
// returned would meet it again and again: the alarm ends that as a failed test.
void crash() {
  alarm(10);
  volatile std::uintptr_t unmapped = 8;
  *reinterpret_cast<volatile int*>(unmapped) = 1;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(SdlDisplayLossDeathTest, ACrashWhileTheWindowOpensEndsTheGameAsADisplayThatCannotStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const platform::WindowOpeningGuard guard;
        crash();
      },
      testing::ExitedWithCode(1),
      "^cannot start the display: the window system failed while the window opened\n$");
}

TEST(SdlDisplayLossDeathTest, ACrashOnceTheWindowIsOpenIsACrashAgain) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto opened_then_crashed = [] {
    { const platform::WindowOpeningGuard guard; }
    crash();
  };
  // The sanitizers report it as theirs; without them the signal ends the process.
  if (kSanitized)
    EXPECT_EXIT(
        opened_then_crashed(), [](int status) { return status != 0; }, "SEGV on unknown address");
  else
    EXPECT_EXIT(opened_then_crashed(), testing::KilledBySignal(SIGSEGV), "");
}

// A server of this machine listens on a socket in the abstract namespace named after its number.
class ListeningDisplay {
 public:
  ListeningDisplay() {
    for (number_ = 4000 + getpid() % 1000;; ++number_) {
      fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const std::string name = std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number_);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, name.data(), name.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
      if (access(("/tmp/.X11-unix/X" + std::to_string(number_)).c_str(), F_OK) != 0 &&
          bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
          listen(fd_, 4) == 0)
        return;
      close(fd_);
    }
  }
  ~ListeningDisplay() { stop(); }
  void stop() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  int number() const { return number_; }

 private:
  int number_ = 0;
  int fd_ = -1;
};

TEST(SdlDisplayStart, ALocalDisplayIsToldApartByWhetherItsServerListens) {
  using platform::XServerAnswer;
  ListeningDisplay server;
  const std::string n = std::to_string(server.number());
  const struct {
    std::string display;
    XServerAnswer answer;
  } cases[] = {
      {":" + n, XServerAnswer::listens},
      {":" + n + ".0", XServerAnswer::listens},
      {"unix:" + n, XServerAnswer::listens},
      {"unix:" + n + ".1", XServerAnswer::listens},
      // Names that this machine's sockets do not answer for.
      {"localhost:" + n, XServerAnswer::unknown},
      {"host.example:" + n + ".0", XServerAnswer::unknown},
      {"/private/tmp/launch/org.server:" + n, XServerAnswer::unknown},
      {":", XServerAnswer::unknown},
      {":" + n + ".", XServerAnswer::unknown},
      {":" + n + "x", XServerAnswer::unknown},
      {"unix", XServerAnswer::unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::local_x_server_at(c.display.c_str()), c.answer) << c.display;
  server.stop();
  EXPECT_EQ(platform::local_x_server_at((":" + n).c_str()), XServerAnswer::silent);
  EXPECT_EQ(platform::local_x_server_at(nullptr), XServerAnswer::unknown);
}

}  // namespace
