// Why the display could not start: who listens where the window system's libraries look.
#pragma once

#include <optional>
#include <string>

namespace platform {

// What a failed start of the X display can say of the server that DISPLAY names.
enum class XServerAnswer {
  listens,  // a server of this machine takes connections there: it refused the game's
  silent,   // no server of this machine listens there
  unknown,  // not a display of this machine (a host's name, a path, a name Xlib cannot read)
};
XServerAnswer local_x_server_at(const char* display);

// Why no window system could be opened where DISPLAY is `display` (nullptr where it is not set):
// the words that follow "cannot start the display: ".
std::string why_no_window_system(const char* display);

// Why the Wayland driver found no compositor where the client library looks for one (the socket
// that WAYLAND_DISPLAY and XDG_RUNTIME_DIR give): the words that follow "cannot start the
// display: ". nullopt where a compositor takes connections there, or where the library was handed
// a connection of its own (WAYLAND_SOCKET): what failed is not the compositor's absence.
std::optional<std::string> why_no_compositor();

// The Wayland compositor's socket, as the client library finds it: WAYLAND_DISPLAY (wayland-0
// where it is not set), a path of its own where it starts with '/', a name in XDG_RUNTIME_DIR
// otherwise. Empty where the library looks nowhere: a name needs XDG_RUNTIME_DIR, and it is not
// set or not an absolute path.
std::string compositor_socket();

// Whether a stream socket at the name (a leading '\0' for the abstract namespace) takes
// connections. The connection is never waited for: a server too busy to take it (its queue of
// connections full) is there all the same.
bool socket_listens(const std::string& name);

}  // namespace platform
