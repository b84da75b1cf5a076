// The display lost under the game, or failing it while the window opens: the game ends there and
// then with status 1 and a line on standard error, never by a crash or an unseen wait. A display
// that no longer answers holds no end the player asks for.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct wl_display;

namespace platform {

// The window system has lost the display (its connection broke, or it refused a request of the
// game's, as when another program destroyed the window): says so on standard error, with `why`
// where it is known, and ends the process with status 1 there and then, from any thread. Nothing
// is torn down on the way out, so whatever the game thread is doing, nothing it uses is freed
// under it. While the window opens the line says that the display cannot start.
[[noreturn]] void leave_for_lost_display(const char* why = nullptr);

// From now on whatever the X window system reports as fatal ends the game as a lost display.
// Called before the video driver connects: Xlib's handlers serve every connection of the process.
void leave_for_lost_display_on_x_errors();

// The game's X window from now on (SDL may make it anew), or 0 once the game lets go of it: a
// refused request that names another window ends nothing.
void x_window_in_use(unsigned long window);

// What a failed start of the X display can say of the server that DISPLAY names.
enum class XServerAnswer {
  listens,  // a server of this machine takes connections there: it refused the game's
  silent,   // no server of this machine listens there
  unknown,  // not a display of this machine (a host's name, a path, a name Xlib cannot read)
};
XServerAnswer local_x_server_at(const char* display);

// Why no window system could be opened where DISPLAY is `display` (nullptr where it is not set):
// the words that follow "cannot start the display: ".
std::string why_no_window_system(const char* display);

// Why the Wayland driver found no compositor where the client library looks for one (the socket
// that WAYLAND_DISPLAY and XDG_RUNTIME_DIR give): the words that follow "cannot start the
// display: ". nullopt where a compositor takes connections there, or where the library was handed
// a connection of its own (WAYLAND_SOCKET): what failed is not the compositor's absence.
std::optional<std::string> why_no_compositor();

// The error that broke the Wayland connection `display` (an errno value), 0 while it holds.
// SDL's Wayland driver tells of a broken connection only by a quit, the same as a close.
int wayland_connection_error(wl_display* display);

// While it lives, the window system's connection `connection` (a descriptor) is watched: where its
// far end closes it (the compositor has gone, or cut the game off for a request it refused), the
// game ends as a lost display, with the words `why` gives then. SDL's Wayland driver may meet the
// broken connection inside a wait of the frame library's that never ends, and so never tell of it.
// The watch only looks at the descriptor, reading nothing of the window system's.
class ConnectionWatch {
 public:
  ConnectionWatch(int connection, std::function<std::string()> why);
  // Stops watching: to be done before the connection closes (a descriptor closed under the watch
  // may be reused).
  ~ConnectionWatch();
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

 private:
  int stop_[2] = {-1, -1};
  std::thread watcher_;
};

// The descriptor of the Wayland connection `display`, -1 where the library cannot tell it; and the
// words that say how it broke, once its far end has closed it.
int wayland_connection_descriptor(wl_display* display);
std::string why_wayland_connection_broke(wl_display* display);

// While the window opens, from after SDL has taken Ctrl+C and TERM to the window's first picture:
// - a crash inside the window system's libraries (a GL driver that meets a display gone away
//   under it) ends the game as a display that cannot be started;
// - a lost display says that the display cannot start (see leave_for_lost_display);
// - Ctrl+C and TERM end the game at once: SDL makes them a quit, which nothing reads before the
//   window exists, and the window system may never answer;
// - on Wayland, once watch_compositor() is called, a compositor that no longer takes connections
//   ends the game: SDL's Wayland driver waits for the compositor's word on the new window without
//   looking at a broken connection, and would wait for good.
class WindowOpeningGuard {
 public:
  WindowOpeningGuard();
  ~WindowOpeningGuard();
  WindowOpeningGuard(const WindowOpeningGuard&) = delete;
  WindowOpeningGuard& operator=(const WindowOpeningGuard&) = delete;

  void watch_compositor();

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

// Once the window is open, from the window's first picture to the end of its teardown: an end the
// player asks for ends the process within `bound`, even where the window system no longer answers
// (a hung server or compositor). SDL's teardown waits for the server's reply, and so does many a
// request of the event loop (a pointer's warp, a present), which then never reads the close.
// - A TERM or Ctrl+C that SDL takes as a close starts the bound at once, from the signal itself:
//   the event loop that would read the close may be the one waiting. A second one ends the game
//   there and then, saying that it did, whether or not the window system would have let go.
// - The game's own end (the window's close, Break, the end after the end picture) starts it as the
//   game thread ends, with the game's status.
// The bound counts from the first end asked for. Where it runs out the game says that the display
// did not answer and ends with that status, its window left to the window system: the game keeps
// no files, so nothing is lost by leaving without the teardown, and nothing is freed under a
// thread still using it. A window system that lets go in time sees the end as ever, with no word.
// A signal that comes while the game is already leaving (its line held by a slow standard error)
// lets that leave finish.
class EndBound {
 public:
  static constexpr std::chrono::milliseconds kBound{1500};

  explicit EndBound(std::chrono::milliseconds bound = kBound);
  // Where the teardown has let go: the bound ends, and its handlers give way to those of
  // leave_at_once_on_signals with the game's status, with none of SDL's between.
  ~EndBound();
  EndBound(const EndBound&) = delete;
  EndBound& operator=(const EndBound&) = delete;

  // The game has ended with `status`: the process ends with it within the bound.
  void game_ended(int status);

 private:
  void watch();

  std::chrono::milliseconds bound_;
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

// From the end of the window's teardown to the process's end, once the game has ended with
// `status`: SDL's own end and the exit still run (the static objects, the libraries' exit
// handlers). A TERM or Ctrl+C that comes meanwhile ends the process at once with that status and
// without a word, as a second one did while the end's bound lived, where SDL would take it as a
// close that nothing reads, or leave it at its default to end the game by the signal. One ignored
// stays ignored (Ctrl+C for a game started in the background of a script).
void leave_at_once_on_signals(int status);

}  // namespace platform
