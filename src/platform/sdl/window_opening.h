// The guard over the window's opening, where the window system may fail or never answer.
#pragma once

#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// While the window opens, from after SDL has taken Ctrl+C and TERM to the window's first picture:
// - a crash inside the window system's libraries (a GL driver that meets a display gone away
//   under it) ends the game as a display that cannot be started;
// - a lost display says that the display cannot start (see leave_for_lost_display);
// - Ctrl+C and TERM end the game at once: SDL makes them a quit, which nothing reads before the
//   window exists, and the window system may never answer;
// - once watch() is called, a window system that no longer answers (`answers` says it, looked at
//   now and then) ends the game as a lost display, where SDL would wait for its word for good.
class WindowOpeningGuard {
 public:
  WindowOpeningGuard();
  ~WindowOpeningGuard();
  WindowOpeningGuard(const WindowOpeningGuard&) = delete;
  WindowOpeningGuard& operator=(const WindowOpeningGuard&) = delete;

  // Looks at `answers` every 50 ms until the window has opened; where it is false, the game ends
  // as a lost display, for the reason `why`. Once only.
  void watch(std::function<bool()> answers, const char* why);

 private:
  struct sigaction segv_ {};
  struct sigaction bus_ {};
  struct sigaction int_ {};
  struct sigaction term_ {};
  std::mutex watch_lock_;
  std::condition_variable watch_wake_;
  bool opened_ = false;
  std::thread watcher_;
};

// Whether a WindowOpeningGuard lives now.
bool window_opening();

}  // namespace platform
