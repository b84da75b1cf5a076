// The Wayland compositor's socket: where the client library looks for it, whether it listens
// there, and why the Wayland driver could not start.
#pragma once

#include <optional>
#include <string>

#include "platform/sdl/window_opening.h"

namespace platform {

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

// While the window opens, a compositor that no longer takes connections at its socket ends the
// game (see WindowOpeningGuard): SDL's Wayland driver waits for the compositor's word on the new
// window without looking at a broken connection, and would wait for good. A compositor reached
// otherwise than through a socket of its own cannot be watched so.
void watch_compositor(WindowOpeningGuard& guard);

}  // namespace platform
