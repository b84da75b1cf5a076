// Where a Wayland compositor's pointer, not held (see PointerHold), lies on the page after a
// change of mode.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// Where a Wayland compositor's pointer, not held, lies on the page after a change of mode. The
// compositor leaves its pointer where it stands on the screen as the window changes mode, and
// tells the window where that lies on it only now and then: a pointer that stood on the window in
// both modes may be told of only once the hand moves. While no hand has moved it since the game
// last left a mode, the pointer stands where it stood then in that mode. The compositor tells
// where its pointer lies once the window has taken its size in the new mode, however long the
// compositor takes to give it: the motions until then, and the first one after, are the
// compositor's word on the pointer's place; so is the one that comes as the pointer comes onto the
// window. A size in full screen is the new mode's where it is the screen's (a compositor may first
// give the window's own size again); any size given in a window is, even the screen's, as where a
// compositor tiles the window over the whole screen.
class PointerAcrossModes {
 public:
  struct Size {
    int w;
    int h;
  };
  // The game leaves full screen (`full_screen` true) or the window, the pointer at the page point
  // `at` (none where it is not known); into full screen the window takes the screen's size
  // `screen`, where it is known.
  void leave(bool full_screen, std::optional<SDL_Point> at, std::optional<Size> screen);
  // The page point the pointer stood on as the game last left the mode it comes back to, where
  // no hand has moved it since.
  std::optional<SDL_Point> back_in(bool full_screen) const;
  // The compositor gives the window the size `size`.
  void size_taken(Size size);
  // The pointer comes onto the window: the next motion is the compositor's word.
  void enter();
  // A motion of the pointer. Returns whether it is the compositor's word on where its pointer lies
  // on the window, which it may give of a pointer it holds too.
  bool motion();

 private:
  // What comes before a hand's motion: the window's size in the new mode after a change of mode,
  // then the compositor's word, a motion.
  enum class Awaited { nothing, new_size, word };
  std::optional<SDL_Point> left_[2];
  // The size awaited into full screen; none into a window, which takes whatever it is given.
  std::optional<Size> awaited_size_;
  Awaited awaited_ = Awaited::nothing;
};

}  // namespace platform
