// The compositor's events read off the game's Wayland connection as they come.
#include "platform/sdl/wayland_reader.h"

#include <poll.h>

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
  using CancelRead = void (*)(wl_display*);

  template <typename Function>
  static Function entry(const char* name) {
    return loaded_entry_point<Function>(kWaylandClient, name);
  }

  GetFd get_fd = entry<GetFd>("wl_display_get_fd");
  CreateQueue create_queue = entry<CreateQueue>("wl_display_create_queue");
  DestroyQueue destroy_queue = entry<DestroyQueue>("wl_event_queue_destroy");
  PrepareRead prepare_read = entry<PrepareRead>("wl_display_prepare_read_queue");
  Read read_events = entry<Read>("wl_display_read_events");
  CancelRead cancel_read = entry<CancelRead>("wl_display_cancel_read");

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

WaylandReader::WaylandReader(wl_display* connection) {
  const ReaderEntries& library = entries();
  if (connection == nullptr || !library.all_there()) return;
  const int descriptor = library.get_fd(connection);
  if (descriptor < 0) return;
  queue_.reset(library.create_queue(connection));
  if (queue_ == nullptr) return;
  wl_event_queue* const queue = queue_.get();
  reading_.emplace(
      descriptor, POLLIN,
      PollThread::Turns{
          // The reader's own queue never holds an event, so the library always lets it read:
          // what it reads goes to the queues SDL dispatches.
          .before_wait = [&library, connection,
                          queue] { return library.prepare_read(connection, queue) == 0; },
          .waited_in_vain = [&library, connection] { library.cancel_read(connection); },
          // Where another thread has prepared to read too, the library reads once both have
          // come, on the later one. A connection that broke is read to its end, which tells the
          // library why: the connection's watch and SDL's event loop tell the player.
          .woke = [&library, connection](short) { return library.read_events(connection) == 0; },
      });
}

WaylandReader::~WaylandReader() = default;

void WaylandReader::QueueEnd::operator()(wl_event_queue* queue) const {
  entries().destroy_queue(queue);
}

}  // namespace platform
