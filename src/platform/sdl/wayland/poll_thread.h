// A thread that waits on one descriptor until it is stopped; its user says what it does.
#pragma once

#include <functional>
#include <thread>

namespace platform {

// The thread owns its stop pipe and its poll; each of the calls below runs on it.
class PollThread {
 public:
  struct Turns {
    // Before each wait; false ends the thread.
    std::function<bool()> before_wait = [] { return true; };
    // A wait that ended with nothing for `woke`: a signal broke into it, or the thread is stopped.
    std::function<void()> waited_in_vain = [] {};
    // The descriptor woke the wait with these events (poll's revents); false ends the thread.
    std::function<bool(short)> woke;
  };

  // Waits for `events` of `descriptor` (its hang-up and its errors wake the wait whatever they
  // are); does nothing where the descriptor is none or the stop pipe cannot be made.
  PollThread(int descriptor, short events, Turns turns);
  // Stops the thread within moments and joins it: to be done before the descriptor closes (one
  // closed under the wait may be reused).
  ~PollThread();
  PollThread(const PollThread&) = delete;
  PollThread& operator=(const PollThread&) = delete;

 private:
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace platform
