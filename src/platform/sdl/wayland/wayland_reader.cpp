// The compositor's events read off the game's Wayland connection as they come.
#include "platform/sdl/wayland/wayland_reader.h"

#include <poll.h>

#include "platform/sdl/wayland/wayland_client.h"

namespace platform {

WaylandReader::WaylandReader(wl_display* connection) {
  const WaylandClient& library = wayland_client();
  if (connection == nullptr || library.get_fd == nullptr || library.create_queue == nullptr ||
      library.destroy_queue == nullptr || library.prepare_read_queue == nullptr ||
      library.read_events == nullptr || library.cancel_read == nullptr)
    return;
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
                          queue] { return library.prepare_read_queue(connection, queue) == 0; },
          .waited_in_vain = [&library, connection] { library.cancel_read(connection); },
          // Where another thread has prepared to read too, the library reads once both have
          // come, on the later one. A connection that broke is read to its end, which tells the
          // library why: the connection's watch and SDL's event loop tell the player.
          .woke = [&library, connection](short) { return library.read_events(connection) == 0; },
      });
}

WaylandReader::~WaylandReader() = default;

void WaylandReader::QueueEnd::operator()(wl_event_queue* queue) const {
  wayland_client().destroy_queue(queue);
}

}  // namespace platform
