// The display lost under a running game: the process ends there and then with status 1, whatever
// the game thread is doing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_device.h"
#include "platform/sdl/way_out.h"
#include "platform/sdl/wayland/compositor_socket.h"
#include "platform/sdl/wayland/connection_watch.h"
#include "platform/sdl/window_opening.h"
#include "platform/sdl/x/why_no_x_server.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "support/display_numbers.h"
#include "support/environment_setting.h"
#include "support/own_folder.h"
#include "window_run.h"

namespace platform {

// The answers by name in a failed check.
void PrintTo(XServerAnswer answer, std::ostream* out) {
  *out << (answer == XServerAnswer::listens  ? "listens"
           : answer == XServerAnswer::silent ? "silent"
                                             : "unknown");
}

}  // namespace platform

namespace {

using namespace std::chrono_literals;
using testing_support::no_sleep_on_the_way_out;
using testing_support::own_folder;
using testing_support::Setting;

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
                "^the display was lost: the game ends");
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

// A write on a connection whose far end has gone, once the device is set up: it fails, and the
// window system's library can tell the game its connection broke, instead of the signal ending
// the game without a word.
void write_on_a_broken_connection() {
  alarm(10);
  // As the game is started from a shell: the signal at its default, which kills.
  signal(SIGPIPE, SIG_DFL);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::SdlDevice device;
  if (!device.open()) _exit(2);
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) _exit(3);
  close(ends[1]);
  const ssize_t written = write(ends[0], "x", 1);
  const int error = errno;
  std::fprintf(stderr, "the write gave %zd, %s\n", written, std::strerror(error));
  _exit(written == -1 && error == EPIPE ? 0 : 1);
}

TEST(SdlDisplayLossDeathTest, AWriteOnABrokenConnectionFailsInsteadOfEndingTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(write_on_a_broken_connection(), testing::ExitedWithCode(0),
              "the write gave -1, " + std::string(std::strerror(EPIPE)));
}

// A test whose connect could wait for good fails after a few seconds instead, saying so.
class Deadline {
 public:
  explicit Deadline(unsigned seconds) {
    signal(SIGALRM, [](int) {
      constexpr char kSaid[] = "FAILED: the test did not end within its deadline\n";
      (void)!write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
      _exit(1);
    });
    alarm(seconds);
  }
  ~Deadline() {
    alarm(0);
    signal(SIGALRM, SIG_DFL);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

// The line of each phase: with the opening's guard held the game has not started, so the display
// cannot start; once the guard has ended, the game that was playing ends.
TEST(SdlWindowOpeningDeathTest, ALossWhileTheWindowOpensSaysThatTheDisplayCannotStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const Deadline deadline{5};
        const platform::WindowOpeningGuard guard;
        platform::leave_for_lost_display("the test's reason");
      },
      testing::ExitedWithCode(1),
      "^cannot start the display: the display was lost while the window opened \\(the test's "
      "reason\\)\n$")
      << "a display lost while the opening's guard is held must say only that the display cannot "
         "start (the game never started)";
}

TEST(SdlWindowOpeningDeathTest, ALossOnceTheWindowHasOpenedSaysThatTheGameEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const Deadline deadline{5};
        { const platform::WindowOpeningGuard guard; }
        platform::leave_for_lost_display("the test's reason");
      },
      testing::ExitedWithCode(1), "^the display was lost: the game ends \\(the test's reason\\)\n$")
      << "a display lost once the opening's guard has ended must say only that the game ends (not "
         "that the display cannot start)";
}

// A compositor of the test's own, as the Wayland client library finds it where WAYLAND_DISPLAY is
// a path: a socket that takes connections, in a folder of its own; XDG_RUNTIME_DIR is unset, so
// the path is all there is to go on. Made in a death test's child alone (the parent makes none),
// which plays the compositor: the game is a process it forks, which the watch may end at any
// moment, so the socket and its folder are still removed, by the process that made them.
class CompositorOfTheTestsOwn {
 public:
  CompositorOfTheTestsOwn() {
    folder_ = own_folder("compositor-watch-test");
    if (folder_.empty()) give_up("no folder of the test's own could be made");
    path_ = folder_ + "/wayland-test";
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::memcpy(at.sun_path, path_.c_str(), path_.size() + 1);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 ||
        listen(socket_, 64) != 0)
      give_up("the compositor's socket could not be made to listen at " + path_);
    setenv("WAYLAND_DISPLAY", path_.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
  }
  ~CompositorOfTheTestsOwn() { remove(); }
  CompositorOfTheTestsOwn(const CompositorOfTheTestsOwn&) = delete;
  CompositorOfTheTestsOwn& operator=(const CompositorOfTheTestsOwn&) = delete;

  const std::string& path() const { return path_; }
  // In the game's process: the socket's end is the compositor's alone.
  void leave_to_the_compositor() {
    close(socket_);
    socket_ = -1;
    path_.clear();
  }
  // The connections made to the socket since the last call (each of the watch's looks makes one).
  int connections() {
    int taken = 0;
    for (int fd; (fd = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++taken) close(fd);
    return taken;
  }
  // The compositor goes as a killed one does: its socket's file stays, taking no connections.
  void close_socket() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }
  void remove() {
    close_socket();
    if (!path_.empty()) unlink(path_.c_str());
    if (!folder_.empty()) rmdir(folder_.c_str());
    path_.clear();
    folder_.clear();
  }
  [[noreturn]] void give_up(const std::string& why) {
    remove();
    std::fprintf(stderr, "FAILED: %s\n", why.c_str());
    _exit(3);
  }

 private:
  std::string folder_;
  std::string path_;
  int socket_ = -1;
};

// How long a game whose window opens may outlive its compositor: the watch looks every 50 ms.
constexpr auto kGoneWithin = 500ms;

// What the connections made to the compositor's socket before it went tell of a watch that did not
// see it go.
std::string what_the_looks_tell(int looks) {
  if (looks == 0) return "the game had never connected to it: it watched no socket, or another";
  if (looks == 1)
    return "the game had connected to it once, as its watch began, and not again in the 300 ms "
           "after: it looks too seldom";
  return "the game had connected to it " + std::to_string(looks) +
         " times before, and did not see it go";
}

// In a death test's child, the compositor: the game (a process of its own) opens its window with
// the compositor watched; 300 ms on the compositor goes. Where `opened_first`, the game's window
// has opened (its guard ended) before that, and the game runs on for a while. The child ends as
// the game did, or says that the game was still there kGoneWithin after the compositor went.
[[noreturn]] void lose_the_compositor(bool opened_first) {
  const Deadline deadline{5};
  CompositorOfTheTestsOwn compositor;
  int told[2];
  if (pipe(told) != 0) compositor.give_up("no pipe for the game's word");
  const pid_t game = fork();
  if (game < 0) compositor.give_up("no process for the game");
  if (game == 0) {
    const Deadline game_deadline{5};
    compositor.leave_to_the_compositor();
    {
      platform::WindowOpeningGuard guard;
      platform::watch_compositor(guard);
      if (!opened_first) {
        (void)!write(told[1], "w", 1);
        for (;;) pause();
      }
      std::this_thread::sleep_for(100ms);
    }
    (void)!write(told[1], "o", 1);
    std::this_thread::sleep_for(kGoneWithin / 2);
    _exit(0);
  }
  close(told[1]);
  char word = 0;
  if (read(told[0], &word, 1) != 1) compositor.give_up("the game ended before its window opened");
  std::this_thread::sleep_for(opened_first ? 0ms : 300ms);
  const int looks = compositor.connections();
  compositor.close_socket();
  const auto closed = std::chrono::steady_clock::now();
  int status = 0;
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - closed > kGoneWithin) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
      compositor.give_up("the game was still there " + std::to_string(kGoneWithin.count()) +
                         " ms after its compositor's socket (WAYLAND_DISPLAY=" + compositor.path() +
                         ") stopped taking connections; " + what_the_looks_tell(looks));
    }
    std::this_thread::sleep_for(2ms);
  }
  compositor.remove();
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "FAILED: the game was ended by signal %d\n", WTERMSIG(status));
    _exit(3);
  }
  _exit(WEXITSTATUS(status));
}

TEST(SdlWindowOpeningDeathTest, ACompositorGoneWhileTheWindowOpensEndsTheGameWellUnderASecondOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Setting tsan = no_sleep_on_the_way_out();
  EXPECT_EXIT(lose_the_compositor(false), testing::ExitedWithCode(1),
              "^cannot start the display: the display was lost while the window opened \\(the "
              "compositor has gone\\)\n$")
      << "the watch must see, within a few of its looks, that the compositor's socket named by an "
         "absolute WAYLAND_DISPLAY no longer takes connections, and end the game with the "
         "opening's line";
}

TEST(SdlWindowOpeningDeathTest, ACompositorGoneOnceTheWindowHasOpenedIsNoLongerTheWatchs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Setting tsan = no_sleep_on_the_way_out();
  EXPECT_EXIT(lose_the_compositor(true), testing::ExitedWithCode(0), "^$")
      << "once the opening's guard has ended its watch must have ended too";
}

// A game started with Ctrl+C ignored (in the background of a script, or of a shell without job
// control) keeps it ignored while its window opens, and once it has opened.
TEST(SdlWindowOpeningDeathTest, ACtrlCIgnoredAtTheStartStaysIgnoredWhileTheWindowOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const Deadline deadline{5};
        signal(SIGINT, SIG_IGN);
        {
          const platform::WindowOpeningGuard guard;
          raise(SIGINT);
        }
        raise(SIGINT);
        _exit(0);
      },
      testing::ExitedWithCode(0), "^$")
      << "a Ctrl+C ignored at the start must not end the game while its window opens";
}

// SDL takes a TERM as a quit, which nothing reads while the window opens: with the guard held the
// TERM ends the game by the signal, also where Ctrl+C is ignored.
TEST(SdlWindowOpeningDeathTest, ATermWhileTheWindowOpensEndsTheGameByTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const Deadline deadline{5};
        signal(SIGINT, SIG_IGN);
        signal(SIGTERM, [](int) {
          constexpr char kSaid[] = "the TERM was taken as a quit that nothing reads\n";
          (void)!write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
        });
        {
          const platform::WindowOpeningGuard guard;
          raise(SIGTERM);
        }
        _exit(0);
      },
      testing::KilledBySignal(SIGTERM), "^$")
      << "a TERM while the window opens must end the game by the signal";
}

// Where a server of this machine listens: a socket named after its display's number, in the
// abstract namespace, in the folder /tmp/.X11-unix (a server started with -nolisten local), or
// both.
enum class Listens { abstract, in_folder };

void PrintTo(Listens where, std::ostream* out) {
  *out << (where == Listens::abstract ? "in the abstract namespace" : "in /tmp/.X11-unix");
}

// A server of this machine as a client sees it before it speaks: its socket takes connections,
// and it never accepts them (a server that hangs, or one too busy to). One in the folder makes
// its socket in /tmp/.X11-unix as it finds it: the test gives it a /tmp of its own (in_own_tmp).
class ListeningDisplay {
 public:
  // Where it listens in the folder, the abstract name is held without listening: no other
  // server answers there for it, and a connection there is refused.
  explicit ListeningDisplay(Listens where) {
    if (where == Listens::in_folder && !folder_ready()) return;
    const int from = testing_support::display_numbers_from() + 4000;
    for (number_ = from + getpid() % 1000; number_ < from + 2000; ++number_) {
      if (access(path().c_str(), F_OK) == 0) continue;
      abstract_ = bound(std::string(1, '\0') + path());
      if (abstract_ < 0) continue;
      if (where == Listens::abstract) {
        if (listen(abstract_, kQueue) == 0) return;
      } else if ((file_ = bound(path())) >= 0) {
        if (listen(file_, kQueue) == 0) return;
        close(file_);
        file_ = -1;
        unlink(path().c_str());
      }
      close(abstract_);
      abstract_ = -1;
    }
  }
  ~ListeningDisplay() { stop(); }
  ListeningDisplay(const ListeningDisplay&) = delete;
  ListeningDisplay& operator=(const ListeningDisplay&) = delete;

  bool started() const { return abstract_ >= 0; }
  int number() const { return number_; }
  std::string path() const { return std::string(kFolder) + "/X" + std::to_string(number_); }
  // Until the server takes some of them, every connection more is turned away: a non-blocking
  // connect fails with EAGAIN. True where it came to that.
  bool fill_queue() {
    const SocketName name(file_ >= 0 ? path() : std::string(1, '\0') + path());
    for (;;) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (fd < 0) return false;
      if (connect(fd, name.address(), name.length) != 0) {
        const bool full = errno == EAGAIN;
        close(fd);
        return full;
      }
      queued_.push_back(fd);
    }
  }
  // The server ends; in the folder its socket's file stays, as a crashed server's does.
  void stop() {
    for (int fd : queued_) close(fd);
    queued_.clear();
    for (int* fd : {&abstract_, &file_})
      if (*fd >= 0) close(*fd);
    abstract_ = file_ = -1;
  }

 private:
  static constexpr const char* kFolder = "/tmp/.X11-unix";
  static constexpr int kQueue = 4;

  // The folder as a server of this machine makes it, where none is.
  static bool folder_ready() {
    if (mkdir(kFolder, 01777) == 0) chmod(kFolder, 01777);
    return access(kFolder, W_OK | X_OK) == 0;
  }
  // A leading '\0' for the abstract namespace.
  struct SocketName {
    explicit SocketName(const std::string& name)
        : length(static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size())) {
      std::memcpy(where.sun_path, name.data(), name.size());
    }
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&where); }
    sockaddr_un where{AF_UNIX, {}};
    socklen_t length;
  };
  static int bound(const std::string& name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const SocketName at(name);
    if (fd >= 0 && bind(fd, at.address(), at.length) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
  }

  int number_ = 0;
  int abstract_ = -1;
  int file_ = -1;
  std::vector<int> queued_;
};

// The whole of `text` to the file descriptor `fd`, as far as it takes it.
void write_all(int fd, const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    const ssize_t put = write(fd, text.data() + at, text.size() - at);
    if (put <= 0) return;
    at += static_cast<size_t>(put);
  }
}

// Why a child process has no /tmp of its own: the step that failed, with errno's reason.
std::string no_own_tmp(const char* step) {
  return std::string("no /tmp of the test's own could be made (") + step + ": " +
         std::strerror(errno) + "), where the stand-in server's socket would go with the test";
}

// How a child process ended (waitpid's status), and what it wrote on the pipe it was given.
struct ChildEnd {
  int status;
  std::string said;
};
constexpr int kChildSkipped = 77;

// The /tmp a child process sees: the machine's, or an empty file system of the process's own.
enum class Tmp { machines, own };

// In the process that runs it: `body`, writing to `out`, bounded by a deadline; its status.
int within_deadline(const std::function<int(int)>& body, int out) {
  const Deadline deadline{5};
  return body(out);
}

// What a process with a /tmp of its own starts with.
struct OwnTmpStart {
  const std::function<int(int)>* body;
  int out;
  uid_t uid;  // as the machine knows the user: the new namespace maps its users to none yet
  gid_t gid;
};

// The start of the process made in namespaces of its own: it maps the user to itself (the same
// user in both namespaces), mounts an empty /tmp and runs the body.
int start_in_own_tmp(void* argument) {
  const OwnTmpStart& start = *static_cast<const OwnTmpStart*>(argument);
  const auto put = [](const char* file, const std::string& line) {
    const int fd = open(file, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && write(fd, line.data(), line.size()) == ssize_t(line.size());
    if (fd >= 0) close(fd);
    return written;
  };
  const std::string uid = std::to_string(start.uid), gid = std::to_string(start.gid);
  const auto failed_step = [&]() -> const char* {
    if (!put("/proc/self/setgroups", "deny")) return "setgroups";
    if (!put("/proc/self/uid_map", uid + " " + uid + " 1")) return "uid_map";
    if (!put("/proc/self/gid_map", gid + " " + gid + " 1")) return "gid_map";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)
      return "mount";
    return nullptr;
  };
  if (const char* step = failed_step()) {
    write_all(start.out, no_own_tmp(step));
    return kChildSkipped;
  }
  return within_deadline(*start.body, start.out);
}

// Runs `body` in a process of its own whose /tmp is an empty file system of that process's, in
// namespaces of its own (its users', as the same user, and its mounts'), where the X library
// looks for a server's socket as in the machine's; this process ends as that one did. Its end
// takes its /tmp with it, whatever ends it (a TERM to the test or to its group, a KILL at its
// time limit), where a socket in the machine's /tmp/.X11-unix would stay there. Where no such
// namespaces can be made, it says why on `out` and returns kChildSkipped.
//
// The process is made in its namespaces (clone's flags) rather than taking them on as it runs
// (unshare), which no process of more than one thread may do: ThreadSanitizer's runtime starts
// a thread of its own in a forked child, none in a cloned one. It runs on an array of this
// process's stack, its own copy of it: within the stack that the sanitizers know.
int in_own_tmp(const std::function<int(int)>& body, int out) {
  OwnTmpStart start{&body, out, geteuid(), getegid()};
  alignas(64) char stack[1 << 20];
  const pid_t child =
      clone(start_in_own_tmp, stack + sizeof stack, CLONE_NEWUSER | CLONE_NEWNS | SIGCHLD, &start);
  if (child < 0) {
    write_all(out, no_own_tmp("clone"));
    return kChildSkipped;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Runs `body` in a child process, which ends with the status it returns, with the /tmp that
// `tmp` says; it writes to the file descriptor it is given. A child that hangs ends at its
// deadline.
ChildEnd in_child(const std::function<int(int)>& body, Tmp tmp = Tmp::machines) {
  ChildEnd end{-1, ""};
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC) != 0) return {-1, "no pipe could be made"};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    _exit(tmp == Tmp::own ? in_own_tmp(body, ends[1]) : within_deadline(body, ends[1]));
  }
  close(ends[1]);
  char buffer[512];
  ssize_t got;
  while ((got = read(ends[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
    if (got > 0) end.said.append(buffer, static_cast<size_t>(got));
  close(ends[0]);
  if (child < 0) return {-1, "no child process could be started"};
  while (waitpid(child, &end.status, 0) < 0 && errno == EINTR) {
  }
  return end;
}

// The failed checks of a test that runs in a child process, a line each.
class Checks {
 public:
  template <typename T>
  void equal(const T& actual, const T& expected, const std::string& what) {
    if (!(actual == expected))
      said_ += what + ": " + testing::PrintToString(actual) + ", where " +
               testing::PrintToString(expected) + " was due\n";
  }
  const std::string& said() const { return said_; }

 private:
  std::string said_;
};

class SdlDisplayStart : public testing::TestWithParam<Listens> {
 protected:
  // Runs `checks` in a child process beside a stand-in server that listens where the parameter
  // says, in the folder in the child's own /tmp, and fails with each check that failed there.
  void beside_the_server(void (*checks)(ListeningDisplay&, Checks&)) {
    const Listens where = GetParam();
    const ChildEnd end = in_child(
        [where, checks](int out) {
          ListeningDisplay server(where);
          if (!server.started()) {
            write_all(out, "no socket could be made to listen " + testing::PrintToString(where));
            return kChildSkipped;
          }
          Checks said;
          checks(server, said);
          write_all(out, said.said());
          return 0;
        },
        where == Listens::in_folder ? Tmp::own : Tmp::machines);
    if (WIFEXITED(end.status) && WEXITSTATUS(end.status) == kChildSkipped) GTEST_SKIP() << end.said;
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0)
        << "the checks' process ended with status " << end.status
        << " (wait's), saying: " << end.said;
    EXPECT_TRUE(end.said.empty()) << "the checks that failed:\n" << end.said;
  }
};

TEST_P(SdlDisplayStart, ALocalDisplayIsToldApartByWhetherItsServerListens) {
  beside_the_server([](ListeningDisplay& server, Checks& checks) {
    using platform::XServerAnswer;
    const std::string n = std::to_string(server.number());
    const struct {
      std::string display;
      XServerAnswer answer;
    } cases[] = {
        {":" + n, XServerAnswer::listens},
        {":" + n + ".0", XServerAnswer::listens},
        {"unix:" + n, XServerAnswer::listens},
        {"unix:" + n + ".1", XServerAnswer::listens},
        // The X library reads the number as strtoul does.
        {":0" + n, XServerAnswer::listens},
        {":+" + n + ".0", XServerAnswer::listens},
        // Names that this machine's sockets do not answer for, and names the X library cannot
        // read.
        {"localhost:" + n, XServerAnswer::unknown},
        {"host.example:" + n + ".0", XServerAnswer::unknown},
        {"/private/tmp/launch/org.server:" + n, XServerAnswer::unknown},
        {":", XServerAnswer::unknown},
        {":" + n + ".", XServerAnswer::unknown},
        {":" + n + "x", XServerAnswer::unknown},
        {":" + n + ".0x", XServerAnswer::unknown},
        {"unix:", XServerAnswer::unknown},
        {"unix", XServerAnswer::unknown},
    };
    for (const auto& c : cases)
      checks.equal(platform::local_x_server_at(c.display.c_str()), c.answer, c.display);
    server.stop();
    checks.equal(platform::local_x_server_at((":" + n).c_str()), XServerAnswer::silent,
                 ":" + n + " once its server has ended");
    checks.equal(platform::local_x_server_at(nullptr), XServerAnswer::unknown, "DISPLAY not set");
  });
}

TEST_P(SdlDisplayStart, AServerTooBusyToTakeTheConnectionIsThereAllTheSame) {
  beside_the_server([](ListeningDisplay& server, Checks& checks) {
    checks.equal(server.fill_queue(), true, "the server's queue filled");
    checks.equal(platform::local_x_server_at((":" + std::to_string(server.number())).c_str()),
                 platform::XServerAnswer::listens, "its display, the queue full");
  });
}

TEST_P(SdlDisplayStart, TheWhyOfAFailedStartIsTrueOfTheServerThere) {
  beside_the_server([](ListeningDisplay& server, Checks& checks) {
    const std::string n = std::to_string(server.number());
    const auto refused = [](const std::string& display) {
      return "the window system at DISPLAY=" + display + " refused the connection";
    };
    const auto not_opened = [](const std::string& display) {
      return "DISPLAY=" + display +
             " could not be opened (no window system there, or it refused the connection)";
    };
    const auto unreadable = [](const std::string& display) {
      return "DISPLAY=" + display + " is not a display name";
    };
    struct Case {
      std::optional<std::string> display;  // nullopt: not set
      std::string why;
    };
    const auto check = [&checks](const Case& c) {
      checks.equal(platform::why_no_x_server(c.display ? c.display->c_str() : nullptr), c.why,
                   c.display ? "DISPLAY=" + *c.display : "DISPLAY not set");
    };
    const Case listening[] = {
        {std::nullopt, "DISPLAY is not set"},
        {"", "DISPLAY is not set"},
        {":" + n, refused(":" + n)},
        {":" + n + ".0", refused(":" + n + ".0")},
        {"unix:" + n, refused("unix:" + n)},
        // Xlib refuses a screen the server does not have as it refuses a game without its cookie.
        {":" + n + ".1", refused(":" + n + ".1") + ", or has no screen 1"},
        {"unix:" + n + ".12", refused("unix:" + n + ".12") + ", or has no screen 12"},
        // As from ssh, which forwards the display over a port of its own.
        {"localhost:10.0", not_opened("localhost:10.0")},
        {"host.invalid:0", not_opened("host.invalid:0")},
        {"/private/tmp/launch/org.server:0", not_opened("/private/tmp/launch/org.server:0")},
        // Names of this machine's form that the X library cannot read, beside a server that would
        // take ":N" (xdpyinfo fails on them the same way).
        {":" + n + ".", unreadable(":" + n + ".")},
        {":" + n + "x", unreadable(":" + n + "x")},
        {":" + n + ".0x", unreadable(":" + n + ".0x")},
        {":" + n + ".0.0", unreadable(":" + n + ".0.0")},
        {"unix:" + n + ".", unreadable("unix:" + n + ".")},
        {":", unreadable(":")},
        {"unix:", unreadable("unix:")},
        {":.0", unreadable(":.0")},
        // The X library reads these as display N.
        {":0" + n, refused(":0" + n)},
        {":+" + n + ".+1", refused(":+" + n + ".+1") + ", or has no screen 1"},
        // Other forms, that the X library cannot read either, keep the hedged line.
        {"unix", not_opened("unix")},
        {"host.invalid:x", not_opened("host.invalid:x")},
    };
    for (const Case& c : listening) check(c);
    server.stop();
    const Case gone[] = {
        {":" + n, "no window system answered at DISPLAY=:" + n},
        {":" + n + ".1", "no window system answered at DISPLAY=:" + n + ".1"},
        {":" + n + ".", unreadable(":" + n + ".")},
    };
    for (const Case& c : gone) check(c);
  });
}

// A stand-in in the folder leaves nothing in the machine's /tmp/.X11-unix, however its test ends:
// here by a KILL, as a time limit sends, while its socket stands.
TEST(SdlDisplayStartStandIn, ASocketInTheFolderGoesWithATestKilledMidway) {
  const ChildEnd end = in_child(
      [](int out) {
        ListeningDisplay server(Listens::in_folder);
        if (!server.started()) {
          write_all(out, "no socket could be made to listen in /tmp/.X11-unix");
          return kChildSkipped;
        }
        write_all(out, server.path());
        raise(SIGKILL);
        return 0;
      },
      Tmp::own);
  if (WIFEXITED(end.status) && WEXITSTATUS(end.status) == kChildSkipped) GTEST_SKIP() << end.said;
  ASSERT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL)
      << "the stand-in's process ended with status " << end.status
      << " (wait's), saying: " << end.said;
  ASSERT_FALSE(end.said.empty());
  EXPECT_NE(access(end.said.c_str(), F_OK), 0)
      << "the KILLed stand-in left its socket " << end.said;
}

INSTANTIATE_TEST_SUITE_P(SdlServerSockets, SdlDisplayStart,
                         testing::Values(Listens::abstract, Listens::in_folder),
                         [](const testing::TestParamInfo<Listens>& where) {
                           return where.param == Listens::abstract ? "InTheAbstractNamespace"
                                                                   : "InTheFolder";
                         });

// Where the Wayland client library looks for the compositor: a folder of the test's own, as
// XDG_RUNTIME_DIR or in an absolute WAYLAND_DISPLAY, with compositors' sockets in it; the
// variables are as they were after the test.
class SdlCompositorStart : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = own_folder("compositor-start-test");
    ASSERT_FALSE(folder_.empty()) << "no folder of the test's own could be made";
  }
  void TearDown() override {
    for (int fd : listening_) close(fd);
    for (const std::string& name : made_) unlink((folder_ + "/" + name).c_str());
    if (!folder_.empty()) rmdir(folder_.c_str());
  }

  // A socket named `name` in the folder, taking connections where `listens`, else left as a
  // compositor ended by a KILL leaves it; its path.
  std::string compositor(const std::string& name, bool listens) {
    const std::string path = folder_ + "/" + name;
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::memcpy(at.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0) << path;
    made_.push_back(name);
    EXPECT_EQ(listen(fd, 4), 0);
    if (listens)
      listening_.push_back(fd);
    else
      close(fd);
    return path;
  }

  const Deadline deadline_{5};
  const Setting runtime_{"XDG_RUNTIME_DIR", std::nullopt};
  const Setting name_{"WAYLAND_DISPLAY", std::nullopt};
  const Setting socket_{"WAYLAND_SOCKET", std::nullopt};
  std::string folder_;
  std::vector<std::string> made_;
  std::vector<int> listening_;
};

std::string said(const std::optional<std::string>& why) {
  return why ? "\"" + *why + "\"" : "nothing (a compositor answered)";
}

TEST_F(SdlCompositorStart, TheLineSaysWhereNoCompositorAnswered) {
  const std::string gone = compositor("gone", false);
  struct Case {
    std::optional<std::string> runtime_folder;  // nullopt: not set
    std::optional<std::string> name;            // WAYLAND_DISPLAY; nullopt: not set
    std::string why;
  };
  const auto none_at = [](const std::string& path) { return "no compositor answered at " + path; };
  const Case cases[] = {
      // As the client library does, wayland-0 where WAYLAND_DISPLAY is not set.
      {folder_, std::nullopt, none_at(folder_ + "/wayland-0")},
      {folder_, "no-socket", none_at(folder_ + "/no-socket")},
      // An empty name is not left out: the library tries the folder itself.
      {folder_, "", none_at(folder_ + "/")},
      // A compositor gone before the connect, its socket's file left behind.
      {folder_, "gone", none_at(gone)},
      {std::nullopt, gone, none_at(gone)},
      {std::nullopt, folder_ + "/nothing", none_at(folder_ + "/nothing")},
      {"not-a-path", folder_ + "/nothing", none_at(folder_ + "/nothing")},
      // A name needs the folder.
      {std::nullopt, std::nullopt, "XDG_RUNTIME_DIR is not set"},
      {std::nullopt, "wayland-1", "XDG_RUNTIME_DIR is not set"},
      {"", "wayland-1", "XDG_RUNTIME_DIR is not set"},
      {"not-a-path", "wayland-1", "XDG_RUNTIME_DIR=not-a-path is not an absolute path"},
  };
  for (const Case& c : cases) {
    const Setting runtime("XDG_RUNTIME_DIR", c.runtime_folder);
    const Setting name("WAYLAND_DISPLAY", c.name);
    EXPECT_EQ(said(platform::why_no_compositor()), said(c.why))
        << "XDG_RUNTIME_DIR=" << c.runtime_folder.value_or("(not set)")
        << " WAYLAND_DISPLAY=" << c.name.value_or("(not set)");
  }
}

// Where a compositor answered, something else failed: SDL's reason stands.
TEST_F(SdlCompositorStart, ACompositorThatAnsweredLeavesTheReasonToSdl) {
  const std::string live = compositor("wayland-0", true);
  struct Case {
    std::optional<std::string> runtime_folder;
    std::optional<std::string> name;
  };
  const Case cases[] = {{folder_, std::nullopt}, {folder_, "wayland-0"}, {std::nullopt, live}};
  for (const Case& c : cases) {
    const Setting runtime("XDG_RUNTIME_DIR", c.runtime_folder);
    const Setting name("WAYLAND_DISPLAY", c.name);
    EXPECT_EQ(said(platform::why_no_compositor()), said(std::nullopt))
        << "XDG_RUNTIME_DIR=" << c.runtime_folder.value_or("(not set)")
        << " WAYLAND_DISPLAY=" << c.name.value_or("(not set)");
  }
  // Handed a connection of its own, the client library looks for no socket.
  const Setting handed("WAYLAND_SOCKET", "99");
  const Setting name("WAYLAND_DISPLAY", "no-socket");
  EXPECT_EQ(said(platform::why_no_compositor()), said(std::nullopt)) << "WAYLAND_SOCKET=99";
}

// The folder of another user, as after su: whether a compositor is there cannot be told, and the
// line does not say that none answered.
TEST(SdlCompositorStartDeathTest, ASocketTheGameMayNotReachIsNotSaidToBeSilent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const Deadline deadline{5};
        const std::string own = own_folder("compositor-start-test");
        if (own.empty()) {
          std::fprintf(stderr, "FAILED: no folder of the test's own could be made\n");
          _exit(3);
        }
        const char* folder = own.c_str();
        const std::string path = own + "/wayland-0";
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::memcpy(at.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool made =
            bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 && listen(fd, 4) == 0;
        setenv("XDG_RUNTIME_DIR", folder, 1);
        unsetenv("WAYLAND_DISPLAY");
        // Root passes by the folder's permissions: it looks as another user.
        const bool root = geteuid() == 0;
        const bool shut = root ? seteuid(65534) == 0 : chmod(folder, 0) == 0;
        const std::optional<std::string> why = platform::why_no_compositor();
        if (root)
          (void)!seteuid(0);
        else
          chmod(folder, 0700);
        close(fd);
        unlink(path.c_str());
        rmdir(folder);
        if (!made || !shut)
          std::fprintf(stderr, "FAILED: %s\n",
                       !made ? "no compositor's socket could be made"
                             : "the folder could not be shut to the game");
        std::fprintf(stderr, "%s\n", said(why).c_str());
        _exit(0);
      },
      testing::ExitedWithCode(0),
      "^\"no permission to look for a compositor at "
      "/.*/compositor-start-test-[^/]+/wayland-0\"\n$")
      << "a compositor's socket the game may not reach must not be said to be silent";
}

}  // namespace

namespace {

// The window system's connection, watched by a ConnectionWatch: `far_end` does to its far end
// what the window system might, while the watch is on or, with `watch_ended`, once it has ended.
// Ends with status 0 where the process outlives that by seconds, 2 where it outlives them with
// the watch's thread gone astray.
struct ConnectionFate {
  const char* what;
  void (*far_end)(int);
  bool watch_ended;
  int status;
  const char* line;
};

const ConnectionFate kConnectionFates[] = {
    {"closed", [](int far) { close(far); }, false, 1,
     "^the display was lost: the game ends \\(the far end closed it\\)\n$"},
    {"shut", [](int far) { shutdown(far, SHUT_RDWR); }, false, 1,
     "^the display was lost: the game ends \\(the far end closed it\\)\n$"},
    // The window system's own messages: the watch reads nothing, and the game goes on.
    {"writing to the game",
     [](int far) {
       for (int i = 0; i < 64; ++i) (void)write(far, "event", 5);
     },
     false, 0, "^$"},
    {"closed once the watch has ended", [](int far) { close(far); }, true, 0, "^$"},
};

[[noreturn]] void watched_connection(const ConnectionFate& fate) {
  int ends[2] = {-1, -1};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) _exit(3);
  {
    const platform::ConnectionWatch watch(ends[0],
                                          [] { return std::string("the far end closed it"); });
    if (!fate.watch_ended) fate.far_end(ends[1]);
    // The watch ends the process within moments, however busy the machine; one that has not
    // after seconds never will.
    if (!fate.watch_ended) std::this_thread::sleep_for(fate.status == 0 ? 500ms : 10s);
  }
  if (fate.watch_ended) {
    fate.far_end(ends[1]);
    std::this_thread::sleep_for(500ms);
  }
  _exit(fate.status == 0 ? 0 : 2);
}

}  // namespace

TEST(SdlConnectionWatchDeathTest, AConnectionItsFarEndClosesEndsTheGameAsALostDisplay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Setting tsan = no_sleep_on_the_way_out();
  for (const ConnectionFate& fate : kConnectionFates)
    EXPECT_EXIT(watched_connection(fate), testing::ExitedWithCode(fate.status), fate.line)
        << "the connection " << fate.what;
}
