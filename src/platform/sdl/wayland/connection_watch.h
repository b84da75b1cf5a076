// The window system's connection watched for its far end's close; a Wayland one's error.
#pragma once

#include <functional>
#include <string>

#include "platform/sdl/wayland/poll_thread.h"

struct wl_display;

namespace platform {

// While it lives, the window system's connection, whose descriptor is `descriptor`, is watched:
// where its far end closes it (the compositor has gone, or cut the game off for a request it
// refused), the game ends as a lost display, with the words `why` gives then. SDL's Wayland driver
// may meet the broken connection inside a wait of the frame library's that never ends, and so
// never tell of it. The watch only looks at the descriptor, reading nothing of the window
// system's.
class ConnectionWatch {
 public:
  ConnectionWatch(int descriptor, std::function<std::string()> why);
  // Stops watching: to be done before the connection closes (a descriptor closed under the watch
  // may be reused).
  ~ConnectionWatch();
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

 private:
  PollThread watch_;
};

// The error that broke the Wayland connection `connection` (an errno value), 0 while it holds.
// SDL's Wayland driver tells of a broken connection only by a quit, the same as a close.
int wayland_connection_error(wl_display* connection);

// The descriptor of the Wayland connection `connection`, -1 where the library cannot tell it; and
// the words that say how it broke, once its far end has closed it.
int wayland_connection_descriptor(wl_display* connection);
std::string why_wayland_connection_broke(wl_display* connection);

}  // namespace platform
