// The display lost under the game, or failing it while the window opens.
#include "platform/sdl/lost_display.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

// Straight to the descriptor: a thread of ours may hold the stream's lock, and never let go; and
// it is safe in a signal handler. A write that a signal breaks into goes on where it stopped.
void say(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = write(STDERR_FILENO, text, left);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}

// Xlib's own entry points, found where SDL loads the library: the game links nothing of X.
using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using GetErrorText = int (*)(Display*, int, char*, int);
GetErrorText g_error_text = nullptr;

int x_connection_broken(Display*) {
  leave_for_lost_display();
}

// The game's X window as it stands, once one is known; None once the game has let go of it.
std::atomic<bool> g_x_window_known{false};
std::atomic<unsigned long> g_x_window{None};

// Xlib calls this for a failed request that nobody guards (SDL sets a handler of its own around
// the requests it expects may fail, and passes the others on to the one it found at its start).
// A request that names a window the game no longer has is no loss of the display: SDL wakes its
// event loop through a second connection of its own, whose request can reach the server after
// the window it names has been remade or destroyed by the game itself.
int x_request_refused(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && g_x_window_known.load() &&
      error->resourceid != g_x_window.load())
    return 0;
  char name[128] = "";
  if (g_error_text != nullptr) g_error_text(display, error->error_code, name, sizeof name);
  leave_for_lost_display(name);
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

// Another thread may meet the broken connection, or the end's bound run out, or a signal ask for
// the end, at the same moment: the first one out speaks and ends the process. Whoever comes after
// leaves it to that one: a thread waits for good, and a signal handler returns at once, for it may
// have interrupted that very leave in its line (a standard error that is slow to take it, or held)
// and must let it finish.
std::atomic<bool> g_leaving{false};

bool first_out() {
  return !g_leaving.exchange(true);
}

[[noreturn]] void leave_it_to_the_first_out() {
  for (;;) pause();
}

[[noreturn]] void crashed_while_opening(int) {
  if (!first_out()) leave_it_to_the_first_out();
  say("cannot start the display: the window system failed while the window opened\n");
  _exit(1);
}

}  // namespace

void leave_for_lost_display(const char* why) {
  if (!first_out()) leave_it_to_the_first_out();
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
  void* xlib = dlopen(kXlib, RTLD_NOW);
  if (xlib == nullptr) return;
  g_error_text = reinterpret_cast<GetErrorText>(dlsym(xlib, "XGetErrorText"));
  if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
    set(&x_connection_broken);
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler")))
    set(&x_request_refused);
}

void x_window_in_use(unsigned long window) {
  g_x_window.store(window);
  g_x_window_known.store(true);
}

namespace {

// Why a stream socket at the name (a leading '\0' for the abstract namespace) takes no
// connections (an errno value), 0 where it takes them. The connection is never waited for: a
// server too busy to take it (its queue of connections full) is there all the same.
int connection_refusal(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.empty()) return ENOENT;
  if (name.size() >= sizeof address.sun_path) return ENAMETOOLONG;
  std::memcpy(address.sun_path, name.data(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return errno;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  int refusal = 0;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 && errno != EAGAIN &&
      errno != EINPROGRESS)
    refusal = errno;
  close(fd);
  return refusal;
}

bool socket_listens(const std::string& name) {
  return connection_refusal(name) == 0;
}

// The host before DISPLAY's last ':' is empty or "unix" for a display of this machine.
bool of_this_machines_form(const char* display) {
  const char* colon = std::strrchr(display, ':');
  if (colon == nullptr) return false;
  const std::string host(display, colon);
  return host.empty() || host == "unix";
}

// A display of this machine, ":N" or "unix:N" with an optional ".SCREEN", as the X library reads
// the name (xcb_parse_display): each number as strtoul reads it, so ":+N" and ":0N" are display N
// too, and nothing may follow them. The X library cannot read any other name of this form.
struct LocalDisplay {
  int number;
  int screen;
};

std::optional<LocalDisplay> local_display(const char* display) {
  if (display == nullptr || !of_this_machines_form(display)) return std::nullopt;
  // Where the number read ends, nullptr where there is none.
  const auto read = [](const char* from, int& number) -> const char* {
    char* end = nullptr;
    number = static_cast<int>(std::strtoul(from, &end, 10));
    return end != from ? end : nullptr;
  };
  LocalDisplay local{0, 0};
  const char* rest = read(std::strrchr(display, ':') + 1, local.number);
  if (rest != nullptr && *rest == '.') rest = read(rest + 1, local.screen);
  if (rest == nullptr || *rest != '\0') return std::nullopt;
  return local;
}

// The Wayland compositor's socket, as the client library finds it: WAYLAND_DISPLAY (wayland-0
// where it is not set), a path of its own where it starts with '/', a name in XDG_RUNTIME_DIR
// otherwise. Empty where the library looks nowhere: a name needs XDG_RUNTIME_DIR, and it is not
// set or not an absolute path.
std::string compositor_socket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = "wayland-0";
  if (name[0] == '/') return name;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return "";
  return std::string(folder) + "/" + name;
}

// The server of a display of this machine listens on a socket named after its number, in the
// abstract namespace, in /tmp/.X11-unix, or both.
bool x_server_listens(const LocalDisplay& local) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(local.number);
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
  if (!local && of_this_machines_form(display)) return named + " is not a display name";
  if (!local)
    return named + " could not be opened (no window system there, or it refused the connection)";
  if (!x_server_listens(*local)) return "no window system answered at " + named;
  // Xlib refuses a screen that the server does not have the same way as a server that refuses
  // the game.
  if (local->screen == 0) return "the window system at " + named + " refused the connection";
  return "the window system at " + named + " refused the connection, or has no screen " +
         std::to_string(local->screen);
}

std::optional<std::string> why_no_compositor() {
  // Handed a connection of its own (WAYLAND_SOCKET, a descriptor it inherits), the client library
  // looks for no socket; it takes the variable away once the descriptor is one.
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return std::nullopt;
  const std::string socket = compositor_socket();
  if (socket.empty()) {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || *folder == '\0') return "XDG_RUNTIME_DIR is not set";
    return std::string("XDG_RUNTIME_DIR=") + folder + " is not an absolute path";
  }
  switch (connection_refusal(socket)) {
    case 0:
      return std::nullopt;
    // The folder or the socket is another user's, as after su: whether a compositor is there
    // cannot be told.
    case EACCES:
    case EPERM:
      return "no permission to look for a compositor at " + socket;
    default:
      return "no compositor answered at " + socket;
  }
}

int wayland_connection_error(wl_display* display) {
  using GetError = int (*)(wl_display*);
  static const GetError get_error =
      loaded_entry_point<GetError>(kWaylandClient, "wl_display_get_error");
  return get_error != nullptr ? get_error(display) : 0;
}

int wayland_connection_descriptor(wl_display* display) {
  using GetFd = int (*)(wl_display*);
  static const GetFd get_fd = loaded_entry_point<GetFd>(kWaylandClient, "wl_display_get_fd");
  return get_fd != nullptr ? get_fd(display) : -1;
}

std::string why_wayland_connection_broke(wl_display* display) {
  // The library knows the error only once it has read the connection's end, which the thread
  // that reads it may never come to.
  const int error = wayland_connection_error(display);
  if (error == 0) return "the compositor closed the connection";
  return std::string("the compositor closed the connection: ") + std::strerror(error);
}

ConnectionWatch::ConnectionWatch(int connection, std::function<std::string()> why) {
  if (connection < 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
  watcher_ = std::thread([this, connection, why = std::move(why)] {
    // Asking for no events, the descriptor wakes the watch only where it closes or fails.
    pollfd watched[2] = {{connection, 0, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (watched[1].revents != 0) return;
      if ((watched[0].revents & (POLLHUP | POLLERR)) != 0) leave_for_lost_display(why().c_str());
      // A descriptor that is no longer one tells nothing of the connection.
      if ((watched[0].revents & POLLNVAL) != 0) return;
    }
  });
}

ConnectionWatch::~ConnectionWatch() {
  if (watcher_.joinable()) {
    const char stop = 0;
    while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    watcher_.join();
  }
  for (const int end : stop_)
    if (end >= 0) close(end);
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
// Whether a bound lives, and the handlers of ours running now: the bound's end waits for those
// before it gives SDL its handlers back, so that none puts ours back after it.
std::atomic<bool> g_bound_lives{false};
std::atomic<int> g_handlers_running{0};
// The handlers SDL put on Ctrl+C and TERM, which ours pass the signal on to; the bound takes a
// signal only where SDL took it.
struct sigaction g_kept_int {};
struct sigaction g_kept_term {};

[[noreturn]] void leave_for_unanswered_display() {
  if (!first_out()) leave_it_to_the_first_out();
  say("the display did not answer: the game ends, leaving its window to the window system\n");
  _exit(g_end_status.load());
}

// The player asked twice: the game ends there and then, whether or not the window system would
// have let go in time. Returns where another leave is under way, for that one to finish.
void leave_at_a_second_signal() {
  if (!first_out()) return;
  say("a second signal: the game ends at once, leaving its window to the window system\n");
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
  g_handlers_running.fetch_add(1);
  const bool bound_lives = g_bound_lives.load();
  if (bound_lives) {
    if (g_end_signals.fetch_add(1) > 0) leave_at_a_second_signal();
    sem_post(&g_end_wake);
  }
  // SDL makes it a close, for the event loop to read.
  const struct sigaction& kept = number == SIGINT ? g_kept_int : g_kept_term;
  if ((kept.sa_flags & SA_SIGINFO) != 0)
    kept.sa_sigaction(number, info, context);
  else
    kept.sa_handler(number);
  // SDL's handler puts itself back in place: ours goes back over it while the bound lives.
  if (bound_lives) {
    const struct sigaction ours = end_handler();
    sigaction(number, &ours, nullptr);
  }
  g_handlers_running.fetch_sub(1);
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
  g_bound_lives.store(true);
  watcher_ = std::thread([this] { watch(); });
  const struct sigaction ours = end_handler();
  for (auto [number, kept] : {std::pair{SIGINT, &g_kept_int}, std::pair{SIGTERM, &g_kept_term}}) {
    sigaction(number, nullptr, kept);
    // One ignored stays ignored (Ctrl+C for a game started in the background of a script), and
    // one at its default ends the game by itself.
    if (has_handler(*kept)) sigaction(number, &ours, nullptr);
  }
}

EndBound::~EndBound() {
  // A handler that began while the bound lived may still put ours back: the last moments' go
  // over it. SDL's own would take a signal from here on as a close that nothing reads, and once
  // SDL has put the default back the signal would end the game by itself.
  g_bound_lives.store(false);
  while (g_handlers_running.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  leave_at_once_on_signals(g_end_status.load());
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

namespace {

std::atomic<int> g_final_status{0};

[[noreturn]] void leave_with_the_final_status(int) {
  _exit(g_final_status.load());
}

}  // namespace

void leave_at_once_on_signals(int status) {
  g_final_status.store(status);
  struct sigaction leave {};
  leave.sa_handler = &leave_with_the_final_status;
  sigfillset(&leave.sa_mask);
  for (const int number : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    if (now.sa_handler != SIG_IGN) sigaction(number, &leave, nullptr);
  }
}

}  // namespace platform
