// Where the X server has the pointer on the game's window.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace platform {

// The X server's own word on where the pointer is, through Xlib where SDL has loaded it. On the
// main thread, where SDL makes its own X calls.
class XPointer {
 public:
  // Once the renderer has made the window (see XPresses::start); nothing is asked where SDL cannot
  // tell the X window or Xlib lacks the entry point.
  void start(const SDL_SysWMinfo& system);
  // Where the server has the pointer now, in window points (off the window too); nullopt where it
  // cannot be asked or the pointer is on another screen. A reply: every request made before it, a
  // warp's too, has been carried out.
  std::optional<SDL_Point> on_window() const;

 private:
  using QueryPointer = int (*)(Display*, Window, Window*, Window*, int*, int*, int*, int*,
                               unsigned int*);
  Display* display_ = nullptr;
  Window window_ = 0;
  QueryPointer query_ = nullptr;
};

// Whether a move of the pointer onto the window (`size`) took, by where the server has the pointer
// after it (`now`): a pointer that the server keeps off the window was not moved onto it. One that
// stands elsewhere on the window may be held still by another client's grab, which the server
// carries the move out after (as a window manager holds a press a while): that one, and a move that
// cannot be checked, are taken as made.
bool x_move_took(std::optional<SDL_Point> now, SDL_Point size);

}  // namespace platform
