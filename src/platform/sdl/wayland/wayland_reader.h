// The compositor's events read off the game's Wayland connection as they come, whatever the main
// thread is doing.
#pragma once

#include <memory>
#include <optional>

#include "platform/sdl/wayland/poll_thread.h"

struct wl_display;
struct wl_event_queue;

namespace platform {

// While it lives, a thread of its own reads what the compositor sends on `connection` into the
// client library's queues as soon as it comes; SDL's event loop on the main thread dispatches it
// from there as ever. A compositor keeps what the game's socket has no room for in
// a buffer of a few kilobytes, and cuts the connection once that is full too ("error in client
// communication"); SDL reads the socket only where the main thread takes events, which a long
// present, a loaded machine or the sanitizers can hold off for seconds while the pointer's motions
// go on coming. The reader takes its turns with SDL's reads as the library has every reader do
// (prepare, poll, read or cancel), on a queue of its own that holds nothing, and dispatches
// nothing. Where the library lacks what it needs it does nothing.
class WaylandReader {
 public:
  explicit WaylandReader(wl_display* connection);
  // Ends the thread, within moments whatever the compositor does: to be done on the thread that
  // dispatches (the main thread), which then reads nothing, before the connection closes.
  ~WaylandReader();
  WaylandReader(const WaylandReader&) = delete;
  WaylandReader& operator=(const WaylandReader&) = delete;

 private:
  struct QueueEnd {
    void operator()(wl_event_queue* queue) const;
  };
  // The queue outlives the thread that reads on it.
  std::unique_ptr<wl_event_queue, QueueEnd> queue_;
  std::optional<PollThread> reading_;
};

}  // namespace platform
