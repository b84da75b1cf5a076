// Where the X server has the pointer on the game's window, and whether it carries out a move.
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
  std::optional<SDL_Point> position() const;
  // Whether the server is an X server of a Wayland compositor's, whose pointer it is.
  bool of_compositor() const { return of_compositor_; }
  // Whether the server has the pointer over the game's window itself, as its compositor last said:
  // on no window of its own, or over another client's, it is not.
  bool over_window() const;

 private:
  Window top_level(Window& root) const;

  Display* display_ = nullptr;
  Window window_ = 0;
  bool of_compositor_ = false;
};

// Whether a move of the pointer onto the window (`size`) took, by where the server has the pointer
// after it (`now`): a pointer that the server keeps off the window was not moved onto it. One that
// stands elsewhere on the window may be held still by another client's grab, which the server
// carries the move out after (as a window manager holds a press a while): that one, and a move that
// cannot be checked, are taken as made.
bool x_move_took(std::optional<SDL_Point> now, SDL_Point size);

// Whether the compositor of an X server of its own follows a move that the game asks of that
// server. The server moves its own idea of the pointer in any case, and says so after the move,
// but the compositor's pointer moves only where the game's window holds it hidden: the pointer
// hidden (`hidden`), over the game's window by the server's word (`over`) and there by where the
// server has it now (`now` on a window of `size`), before the move.
bool compositor_follows_move(bool hidden, bool over, std::optional<SDL_Point> now, SDL_Point size);

}  // namespace platform
