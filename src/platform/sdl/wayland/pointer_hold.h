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

namespace platform {

class PointerHold {
 public:
  // The game moves its pointer with the system pointer hidden, and SDL asks the compositor to hold
  // it (once: a request that stands is not made again). Returns whether it holds it now; where it
  // does not, the game's pointer goes where the system pointer is.
  bool moved_hidden();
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
  // Whether the compositor would hold the pointer for a move of the game's made now: what
  // moved_hidden would answer, asking nothing.
  bool would_hold() const { return asked_ ? held_ : on_window_ && in_use_; }

 private:
  bool asked_ = false;
  bool on_window_ = false;
  // The window has had a press since it last lost focus.
  bool in_use_ = false;
  bool held_ = false;
};

}  // namespace platform
