// The window system's connection watched for its far end's close; a Wayland one's error.
#include "platform/sdl/connection_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/sdl/way_out.h"
#include "platform/sdl/window_system.h"

namespace platform {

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

}  // namespace platform
