// Why the display could not start: who listens where the window system's libraries look.
#include "platform/sdl/why_no_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace platform {

namespace {

// Why a stream socket at the name takes no connections (an errno value), 0 where it takes them.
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

// The server of a display of this machine listens on a socket named after its number, in the
// abstract namespace, in /tmp/.X11-unix, or both.
bool x_server_listens(const LocalDisplay& local) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(local.number);
  return socket_listens(std::string(1, '\0') + path) || socket_listens(path);
}

}  // namespace

bool socket_listens(const std::string& name) {
  return connection_refusal(name) == 0;
}

std::string compositor_socket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = "wayland-0";
  if (name[0] == '/') return name;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return "";
  return std::string(folder) + "/" + name;
}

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

}  // namespace platform
