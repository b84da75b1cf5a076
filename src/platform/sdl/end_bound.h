// The end's bound: an end asked for once the window is open ends the process in time.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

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
  // Where the teardown has let go: the bound ends, and its handlers stay: from then on a TERM or
  // Ctrl+C ends the process at once with the game's status and without a word (one ignored stays
  // ignored).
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

}  // namespace platform
