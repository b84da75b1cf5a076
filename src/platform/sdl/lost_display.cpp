// The display lost under the game, or failing it while the window opens.
#include "platform/sdl/lost_display.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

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

}  // namespace

void leave_for_lost_display(const char* why) {
  // Another thread may meet the broken connection at the same moment: the first one out speaks
  // and ends the process, the others wait for it.
  static std::atomic<bool> leaving{false};
  if (leaving.exchange(true))
    for (;;) pause();
  say("the display was lost: the game ends");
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
// connections.
bool socket_listens(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.data(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  const bool listens = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(fd);
  return listens;
}

}  // namespace

// A display of this machine is ":N" or "unix:N", either with an optional ".SCREEN"; its server
// listens on a socket named after N, in the abstract namespace, in /tmp/.X11-unix, or both.
XServerAnswer local_x_server_at(const char* display) {
  if (display == nullptr) return XServerAnswer::unknown;
  const char* colon = std::strrchr(display, ':');
  if (colon == nullptr) return XServerAnswer::unknown;
  const std::string host(display, colon);
  if (!host.empty() && host != "unix") return XServerAnswer::unknown;
  const char* end = colon + 1;
  while (std::isdigit(static_cast<unsigned char>(*end))) ++end;
  if (end == colon + 1) return XServerAnswer::unknown;
  if (*end == '.') {
    const char* screen = end + 1;
    for (end = screen; std::isdigit(static_cast<unsigned char>(*end));) ++end;
    if (end == screen) return XServerAnswer::unknown;
  }
  if (*end != '\0') return XServerAnswer::unknown;
  const std::string path =
      "/tmp/.X11-unix/X" + std::string(colon + 1, std::strcspn(colon + 1, "."));
  return socket_listens(std::string(1, '\0') + path) || socket_listens(path)
             ? XServerAnswer::listens
             : XServerAnswer::silent;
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
  struct sigaction crash {};
  crash.sa_handler = &crashed_while_opening;
  sigemptyset(&crash.sa_mask);
  sigaction(SIGSEGV, &crash, &segv_);
  sigaction(SIGBUS, &crash, &bus_);
}

WindowOpeningGuard::~WindowOpeningGuard() {
  sigaction(SIGSEGV, &segv_, nullptr);
  sigaction(SIGBUS, &bus_, nullptr);
}

}  // namespace platform
