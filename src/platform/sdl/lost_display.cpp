// The display lost under the game, or failing it while the window opens.
#include "platform/sdl/lost_display.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace platform {

namespace {

// Straight to the descriptor: a thread of ours may hold the stream's lock, and never let go; and
// it is safe in a signal handler.
void say(const char* text) {
  (void)!write(STDERR_FILENO, text, std::strlen(text));
}

// Xlib's own entry points, found where SDL loads the library: the game links nothing of X.
using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using GetErrorText = int (*)(Display*, int, char*, int);
GetErrorText g_error_text = nullptr;

int x_connection_broken(Display*) {
  leave_for_lost_display();
}

// Xlib calls this for a failed request that nobody guards (SDL sets a handler of its own around
// the requests it expects may fail, and passes the others on to the one it found at its start).
int x_request_refused(Display* display, XErrorEvent* error) {
  char name[128] = "";
  if (g_error_text != nullptr) g_error_text(display, error->error_code, name, sizeof name);
  leave_for_lost_display(name);
}

[[noreturn]] void crashed_while_opening(int) {
  say("cannot start the display: the window system failed while the window opened\n");
  _exit(1);
}

// Ctrl+C or a TERM while the window opens ends the game as it would have before SDL took them.
void interrupted_while_opening(int signal_number) {
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// While the window opens: set and cleared by the opening guard alone.
std::atomic<bool> g_window_opening{false};

}  // namespace

namespace {

// Another thread may meet the broken connection, or the end's bound run out, at the same moment:
// the first one out speaks and ends the process, the others wait for it.
void wait_for_the_first_out() {
  static std::atomic<bool> leaving{false};
  if (leaving.exchange(true))
    for (;;) pause();
}

}  // namespace

void leave_for_lost_display(const char* why) {
  wait_for_the_first_out();
  say(g_window_opening.load() ? "cannot start the display: the display was lost while the window "
                                "opened"
                              : "the display was lost: the game ends");
  if (why != nullptr && why[0] != '\0') {
    say(" (");
    say(why);
    say(")");
  }
  say("\n");
  _exit(1);
}

// Xlib's answers to a broken connection and to a refused request both call exit() inside the
// event poll of whichever thread met it: the static objects are destroyed while the game thread
// still naps on them or draws on its pages, which hangs the process or crashes it.
void leave_for_lost_display_on_x_errors() {
  // Loaded for good: the handlers are the library's own state. Where X is not installed there is
  // no X display to lose.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW);
  if (xlib == nullptr) return;
  g_error_text = reinterpret_cast<GetErrorText>(dlsym(xlib, "XGetErrorText"));
  if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
    set(&x_connection_broken);
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler")))
    set(&x_request_refused);
}

namespace {

// Whether a stream socket at the name (a leading '\0' for the abstract namespace) takes
// connections. The connection is never waited for: a server too busy to take it (its queue of
// connections full) is there all the same.
bool socket_listens(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.empty() || name.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.data(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  const bool listens = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
  close(fd);
  return listens;
}

// A display of this machine is ":N" or "unix:N", either with an optional ".SCREEN".
struct LocalDisplay {
  std::string number;
  std::string screen;  // as written; empty where none is
};

std::optional<LocalDisplay> local_display(const char* display) {
  if (display == nullptr) return std::nullopt;
  const char* colon = std::strrchr(display, ':');
  if (colon == nullptr) return std::nullopt;
  const std::string host(display, colon);
  if (!host.empty() && host != "unix") return std::nullopt;
  const auto digits = [](const char* from) {
    const char* end = from;
    while (std::isdigit(static_cast<unsigned char>(*end))) ++end;
    return std::string(from, end);
  };
  LocalDisplay local{digits(colon + 1), ""};
  if (local.number.empty()) return std::nullopt;
  const char* rest = colon + 1 + local.number.size();
  if (*rest == '.') {
    local.screen = digits(rest + 1);
    if (local.screen.empty()) return std::nullopt;
    rest += 1 + local.screen.size();
  }
  if (*rest != '\0') return std::nullopt;
  return local;
}

// The Wayland compositor's socket, as the client library finds it.
std::string compositor_socket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') name = "wayland-0";
  if (name[0] == '/') return name;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || *folder == '\0') return "";
  return std::string(folder) + "/" + name;
}

// The server of a display of this machine listens on a socket named after its number, in the
// abstract namespace, in /tmp/.X11-unix, or both.
bool x_server_listens(const LocalDisplay& local) {
  const std::string path = "/tmp/.X11-unix/X" + local.number;
  return socket_listens(std::string(1, '\0') + path) || socket_listens(path);
}

}  // namespace

XServerAnswer local_x_server_at(const char* display) {
  const std::optional<LocalDisplay> local = local_display(display);
  if (!local) return XServerAnswer::unknown;
  return x_server_listens(*local) ? XServerAnswer::listens : XServerAnswer::silent;
}

std::string why_no_window_system(const char* display) {
  if (display == nullptr || *display == '\0') return "DISPLAY is not set";
  const std::string named = std::string("DISPLAY=") + display;
  const std::optional<LocalDisplay> local = local_display(display);
  if (!local)
    return named + " could not be opened (no window system there, or it refused the connection)";
  if (!x_server_listens(*local)) return "no window system answered at " + named;
  // Xlib refuses a screen that the server does not have the same way as a server that refuses
  // the game.
  if (local->screen.find_first_not_of('0') == std::string::npos)
    return "the window system at " + named + " refused the connection";
  return "the window system at " + named + " refused the connection, or has no screen " +
         local->screen;
}

int wayland_connection_error(wl_display* display) {
  // Found where SDL loaded the library, as Xlib is: the game links nothing of Wayland.
  using GetError = int (*)(wl_display*);
  static const GetError get_error = [] {
    void* client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    return client != nullptr ? reinterpret_cast<GetError>(dlsym(client, "wl_display_get_error"))
                             : nullptr;
  }();
  return get_error != nullptr ? get_error(display) : 0;
}

WindowOpeningGuard::WindowOpeningGuard() {
  g_window_opening.store(true);
  struct sigaction crash {};
  crash.sa_handler = &crashed_while_opening;
  sigemptyset(&crash.sa_mask);
  sigaction(SIGSEGV, &crash, &segv_);
  sigaction(SIGBUS, &crash, &bus_);
  // A game started with Ctrl+C ignored (in the background of a script) keeps it ignored.
  struct sigaction interrupt {};
  interrupt.sa_handler = &interrupted_while_opening;
  sigemptyset(&interrupt.sa_mask);
  for (auto [number, kept] : {std::pair{SIGINT, &int_}, std::pair{SIGTERM, &term_}}) {
    sigaction(number, nullptr, kept);
    if (kept->sa_handler != SIG_IGN) sigaction(number, &interrupt, nullptr);
  }
}

WindowOpeningGuard::~WindowOpeningGuard() {
  if (watcher_.joinable()) {
    {
      std::lock_guard hold(watch_lock_);
      opened_ = true;
    }
    watch_wake_.notify_all();
    watcher_.join();
  }
  sigaction(SIGTERM, &term_, nullptr);
  sigaction(SIGINT, &int_, nullptr);
  sigaction(SIGBUS, &bus_, nullptr);
  sigaction(SIGSEGV, &segv_, nullptr);
  g_window_opening.store(false);
}

void WindowOpeningGuard::watch_compositor() {
  // A compositor reached otherwise than through a socket of its own cannot be watched so.
  const std::string socket = compositor_socket();
  if (watcher_.joinable() || !socket_listens(socket)) return;
  watcher_ = std::thread([this, socket] {
    constexpr auto kLook = std::chrono::milliseconds(50);
    std::unique_lock hold(watch_lock_);
    while (!watch_wake_.wait_for(hold, kLook, [this] { return opened_; }))
      if (!socket_listens(socket)) leave_for_lost_display("the compositor has gone");
  });
}

namespace {

// The end's bound, shared with the signal handlers: never freed, so that a handler running as a
// bound ends meets nothing gone. One bound at a time.
sem_t g_end_wake;  // posted by an end asked for, and by the bound's own end
std::atomic<int> g_end_status{0};
std::atomic<int> g_end_signals{0};
// The handlers SDL put on Ctrl+C and TERM, which ours pass the signal on to; the bound takes a
// signal only where SDL took it.
struct sigaction g_kept_int {};
struct sigaction g_kept_term {};
bool g_took_int = false;
bool g_took_term = false;

[[noreturn]] void leave_for_unanswered_display() {
  wait_for_the_first_out();
  say("the display did not answer: the game ends, leaving its window to the window system\n");
  _exit(g_end_status.load());
}

bool has_handler(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

void end_asked_by_signal(int number, siginfo_t* info, void* context);

struct sigaction end_handler() {
  struct sigaction ours {};
  ours.sa_sigaction = &end_asked_by_signal;
  ours.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&ours.sa_mask);
  return ours;
}

void end_asked_by_signal(int number, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  if (g_end_signals.fetch_add(1) > 0) leave_for_unanswered_display();
  sem_post(&g_end_wake);
  // SDL makes it a close, for the event loop to read.
  const struct sigaction& kept = number == SIGINT ? g_kept_int : g_kept_term;
  if ((kept.sa_flags & SA_SIGINFO) != 0)
    kept.sa_sigaction(number, info, context);
  else
    kept.sa_handler(number);
  // SDL's handler puts itself back in place: ours goes back over it.
  const struct sigaction ours = end_handler();
  sigaction(number, &ours, nullptr);
  errno = saved_errno;
}

}  // namespace

EndBound::EndBound(std::chrono::milliseconds bound) : bound_(bound) {
  static const bool wake_made = sem_init(&g_end_wake, 0, 0) == 0;
  (void)wake_made;
  while (sem_trywait(&g_end_wake) == 0) {
  }
  g_end_status.store(0);
  g_end_signals.store(0);
  watcher_ = std::thread([this] { watch(); });
  const struct sigaction ours = end_handler();
  for (auto [number, kept, took] : {std::tuple{SIGINT, &g_kept_int, &g_took_int},
                                    std::tuple{SIGTERM, &g_kept_term, &g_took_term}}) {
    sigaction(number, nullptr, kept);
    // One ignored stays ignored (Ctrl+C for a game started in the background of a script), and
    // one at its default ends the game by itself.
    *took = has_handler(*kept);
    if (*took) sigaction(number, &ours, nullptr);
  }
}

EndBound::~EndBound() {
  if (g_took_term) sigaction(SIGTERM, &g_kept_term, nullptr);
  if (g_took_int) sigaction(SIGINT, &g_kept_int, nullptr);
  done_.store(true);
  sem_post(&g_end_wake);
  watcher_.join();
}

void EndBound::game_ended(int status) {
  g_end_status.store(status);
  sem_post(&g_end_wake);
}

void EndBound::watch() {
  while (sem_wait(&g_end_wake) != 0) {
  }
  if (done_.load()) return;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const auto bound_ns = std::chrono::nanoseconds(bound_).count();
  deadline.tv_sec += static_cast<time_t>(bound_ns / 1'000'000'000);
  deadline.tv_nsec += static_cast<long>(bound_ns % 1'000'000'000);
  if (deadline.tv_nsec >= 1'000'000'000) {
    ++deadline.tv_sec;
    deadline.tv_nsec -= 1'000'000'000;
  }
  // Woken again by another end asked for, or by the bound's own end.
  for (;;) {
    if (sem_clockwait(&g_end_wake, CLOCK_MONOTONIC, &deadline) == 0) {
      if (done_.load()) return;
    } else if (errno == ETIMEDOUT) {
      break;
    }
  }
  leave_for_unanswered_display();
}

}  // namespace platform
