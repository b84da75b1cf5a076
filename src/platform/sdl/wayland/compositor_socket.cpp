// The Wayland compositor's socket.
#include "platform/sdl/wayland/compositor_socket.h"

#include <cerrno>
#include <cstdlib>

#include "platform/sdl/socket_answer.h"

namespace platform {

std::string compositor_socket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr) name = "wayland-0";
  if (name[0] == '/') return name;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return "";
  return std::string(folder) + "/" + name;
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

void watch_compositor(WindowOpeningGuard& guard) {
  const std::string socket = compositor_socket();
  if (!socket_listens(socket)) return;
  guard.watch([socket] { return socket_listens(socket); }, "the compositor has gone");
}

}  // namespace platform
