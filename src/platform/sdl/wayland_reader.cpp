// The compositor's events read off the game's Wayland connection as they come.
#include "platform/sdl/wayland_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

// The client library's entry points for a reader, where SDL loaded it.
struct ReaderEntries {
  using GetFd = int (*)(wl_display*);
  using CreateQueue = wl_event_queue* (*)(wl_display*);
  using DestroyQueue = void (*)(wl_event_queue*);
  using PrepareRead = int (*)(wl_display*, wl_event_queue*);
  using Read = int (*)(wl_display*);

  template <typename Function>
  static Function entry(const char* name) {
    return loaded_entry_point<Function>(kWaylandClient, name);
  }

  GetFd get_fd = entry<GetFd>("wl_display_get_fd");
  CreateQueue create_queue = entry<CreateQueue>("wl_display_create_queue");
  DestroyQueue destroy_queue = entry<DestroyQueue>("wl_event_queue_destroy");
  PrepareRead prepare_read = entry<PrepareRead>("wl_display_prepare_read_queue");
  Read read_events = entry<Read>("wl_display_read_events");
  Read cancel_read = entry<Read>("wl_display_cancel_read");

  bool all_there() const {
    return get_fd != nullptr && create_queue != nullptr && destroy_queue != nullptr &&
           prepare_read != nullptr && read_events != nullptr && cancel_read != nullptr;
  }
};

const ReaderEntries& entries() {
  static const ReaderEntries found;
  return found;
}

}  // namespace

WaylandReader::WaylandReader(wl_display* display) : display_(display) {
  const ReaderEntries& library = entries();
  if (display == nullptr || !library.all_there() || library.get_fd(display) < 0) return;
  if (pipe2(stop_, O_CLOEXEC) != 0) return;
  queue_ = library.create_queue(display);
  if (queue_ == nullptr) return;
  reader_ = std::thread([this] { read(); });
}

WaylandReader::~WaylandReader() {
  if (reader_.joinable()) {
    const char stop = 0;
    while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    reader_.join();
  }
  if (queue_ != nullptr) entries().destroy_queue(queue_);
  for (const int end : stop_)
    if (end >= 0) close(end);
}

void WaylandReader::read() {
  const ReaderEntries& library = entries();
  pollfd watched[2] = {{library.get_fd(display_), POLLIN, 0}, {stop_[0], POLLIN, 0}};
  for (;;) {
    // The reader's own queue never holds an event, so the library always lets it read: what it
    // reads goes to the queues SDL dispatches.
    if (library.prepare_read(display_, queue_) != 0) return;
    const int ready = poll(watched, 2, -1);
    if (ready < 0 && errno == EINTR) {
      library.cancel_read(display_);
      continue;
    }
    if (ready < 0 || watched[1].revents != 0) {
      library.cancel_read(display_);
      return;
    }
    // Where another thread has prepared to read too, the library reads once both have come, on
    // the later one. A connection that broke is read to its end, which tells the library why:
    // the connection's watch and SDL's event loop tell the player.
    if (library.read_events(display_) != 0) return;
  }
}

}  // namespace platform
