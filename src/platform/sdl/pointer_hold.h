// Whether a Wayland compositor holds the system pointer still for the game. SDL's Wayland driver
// cannot move the system pointer: where the game moves its own pointer with the system pointer
// hidden (a unit's take-up), SDL asks the compositor to hold it still and to hand on only the
// hand's motion, and it ends the request as the pointer shows again. The compositor holds it only
// where the request finds the pointer on the window and the window in use (it has had a press
// since it gained focus), or where the hand presses in the window while the request stands; it
// lets go as the pointer leaves the window or the window loses focus, and never takes hold again
// as the pointer comes back in. SDL hands on none of the compositor's word on the hold itself,
// only the pointer's coming and going, the focus and the presses, so the hold is told from those.
// While the compositor holds the pointer the game's pointer moves by the hand's motion alone;
// otherwise it is where the system pointer is, and a click acts there.
#pragma once

#include <optional>

namespace platform {

class PointerHold {
 public:
  // The game moves its pointer with the system pointer hidden: the compositor is asked to hold it
  // (once: a request that stands is not made again). Returns whether it holds it now; where it
  // does not, the game's pointer goes where the system pointer is.
  bool ask();
  // The pointer shows: the request ends. Returns whether the compositor was holding it, which
  // leaves the system pointer where it held it: the game's pointer goes there.
  bool show();
  // The system pointer comes onto the window. Returns whether the compositor still holds it: it
  // then tells the held pointer's place, which no hand moved, and the game's pointer stays where
  // it is.
  bool enter();
  void leave();
  void focus_lost();
  void press();

  bool held() const { return held_; }

 private:
  bool asked_ = false;
  bool on_window_ = false;
  // The window has had a press since it last lost focus.
  bool in_use_ = false;
  bool held_ = false;
};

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
