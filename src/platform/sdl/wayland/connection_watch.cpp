// The window system's connection watched for its far end's close; a Wayland one's error.
#include "platform/sdl/wayland/connection_watch.h"

#include <poll.h>

#include <cstring>
#include <utility>

#include "platform/sdl/way_out.h"
#include "platform/sdl/wayland/wayland_client.h"

namespace platform {

// Asking for no events, the descriptor wakes the watch only where it closes or fails.
ConnectionWatch::ConnectionWatch(int descriptor, std::function<std::string()> why)
    : watch_(descriptor, 0, {.woke = [why = std::move(why)](short events) {
               if ((events & (POLLHUP | POLLERR)) != 0) leave_for_lost_display(why().c_str());
               // A descriptor that is no longer one tells nothing of the connection.
               return (events & POLLNVAL) == 0;
             }}) {}

ConnectionWatch::~ConnectionWatch() = default;

int wayland_connection_error(wl_display* connection) {
  const auto get_error = wayland_client().get_error;
  return get_error != nullptr ? get_error(connection) : 0;
}

int wayland_connection_descriptor(wl_display* connection) {
  const auto get_fd = wayland_client().get_fd;
  return get_fd != nullptr ? get_fd(connection) : -1;
}

std::string why_wayland_connection_broke(wl_display* connection) {
  // The library knows the error only once it has read the connection's end, which the thread
  // that reads it may never come to.
  const int error = wayland_connection_error(connection);
  if (error == 0) return "the compositor closed the connection";
  return std::string("the compositor closed the connection: ") + std::strerror(error);
}

}  // namespace platform
