// Where a Wayland compositor's pointer, not held (see PointerHold), lies on the page after a
// change of mode.
#pragma once

#include <optional>

namespace platform {

// Where a Wayland compositor's pointer, not held, lies on the page after a change of mode. The
// compositor leaves its pointer where it stands on the screen as the window changes mode, and
// tells the window where that lies on it only now and then: a pointer that stood on the window in
// both modes may be told of only once the hand moves. While no hand has moved it since the game
// last left a mode, the pointer stands where it stood then in that mode. The motions of the first
// second after a change of mode are taken for the compositor's word on the pointer's place, which
// it gives as the window takes its new size; so is the one that comes as the pointer comes onto
// the window.
class PointerAcrossModes {
 public:
  struct Point {
    int x;
    int y;
  };
  // The game leaves full screen ($1 true) or the window at `ms` (on the events' clock), the
  // pointer at the page point `at`.
  void leave(bool full_screen, Point at, unsigned ms);
  // The page point the pointer stood on as the game last left the mode it comes back to, where
  // no hand has moved it since.
  std::optional<Point> back_in(bool full_screen) const;
  // The pointer comes onto the window: the next motion is the compositor's word.
  void enter() { word_awaited_ = true; }
  // A motion of the pointer at `ms`.
  void motion(unsigned ms);

 private:
  static constexpr unsigned kWordsMs = 1000;
  std::optional<Point> left_[2];
  unsigned changed_ms_ = 0;
  bool word_awaited_ = false;
};

}  // namespace platform
