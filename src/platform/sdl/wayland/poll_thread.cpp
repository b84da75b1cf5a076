// A thread that waits on one descriptor until it is stopped; its user says what it does.
#include "platform/sdl/wayland/poll_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

// Runs the caller's turns around a poll of two descriptors, the watched one and the stop pipe,
// whose readable end is how the destructor breaks an endless wait.
PollThread::PollThread(int descriptor, short events, Turns turns) {
  if (descriptor < 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
  thread_ = std::thread([this, descriptor, events, turns = std::move(turns)] {
    pollfd watched[2] = {{descriptor, events, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (!turns.before_wait()) return;
      const int ready = poll(watched, 2, -1);
      if (ready < 0 && errno == EINTR) {
        turns.waited_in_vain();
        continue;
      }
      // Stop is looked at first, so when both wake together `woke` is not called and a prepared
      // turn is still undone.
      if (ready < 0 || watched[1].revents != 0) {
        turns.waited_in_vain();
        return;
      }
      if (!turns.woke(watched[0].revents)) return;
    }
  });
}

PollThread::~PollThread() {
  if (thread_.joinable()) {
    const char stop = 0;
    while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    // The pipe's ends close only after the join, as the thread polls one of them.
    thread_.join();
  }
  for (const int end : stop_)
    if (end >= 0) close(end);
}

}  // namespace platform
