// What the device does on SDL's Wayland driver beyond what SDL does: the system pointer's hold and
// the game's pointer beside it, the pointer across changes of mode and its bounds, the toplevel's
// requests, and the connection. SDL's Wayland driver cannot move the system pointer: where the
// game moves its own pointer with the system pointer hidden (a unit's take-up) SDL asks the
// compositor to hold it (see PointerHold); otherwise the game's pointer is where the compositor's
// pointer is, which SDL's own pointer place follows only outside a hold. So the device keeps the
// page point where the compositor last put the system pointer, and the game's pointer goes there
// wherever it is not held. Off Wayland none of it is in use: each call does nothing, and each
// question answers as where SDL moves the pointer itself.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/sdl/connection_watch.h"
#include "platform/sdl/pointer_across_modes.h"
#include "platform/sdl/pointer_hold.h"
#include "platform/sdl/wayland_reader.h"

struct wl_display;
struct xdg_toplevel;

namespace platform {

class WaylandPointer {
 public:
  // The window made on SDL's Wayland driver, on the connection `connection`; `present` shows the
  // picture.
  void start(SDL_Window* window, wl_display* connection, std::function<void()> present);

  // --- The connection.
  // A watch that ends the game where the compositor closes the connection (see ConnectionWatch);
  // none off Wayland.
  std::unique_ptr<ConnectionWatch> watch_connection() const;
  // A reader that takes the compositor's events off the connection while the main thread is busy
  // (see WaylandReader); none off Wayland.
  std::unique_ptr<WaylandReader> read_connection() const;
  // SDL's Wayland driver says that its connection broke with a quit, as a close would: where it
  // broke, the game ends there as a lost display.
  void leave_if_connection_broke() const;

  // --- Where the game's pointer is.
  // Whether the game's pointer may stand apart from SDL's own place of the pointer: SDL's Wayland
  // driver cannot move the system pointer, which stays where the hand left it however the game
  // puts its pointer, and it gives a button SDL's own place (just after a hold, where the game's
  // pointer is not).
  bool game_pointer_apart() const { return in_use(); }
  // Whether the game's pointer stays under the system pointer, which shows: SDL's Wayland driver
  // moves no pointer that shows, nor one that the compositor cannot hold.
  bool stays_under_system_pointer() const;
  // The game's pointer goes on from where the compositor last put the system pointer.
  void follow_system_pointer() const;
  // The game moves its pointer with the system pointer hidden, which asks the compositor for the
  // hold; whether the pointer is held now (always off Wayland, where the pointer moves). One the
  // compositor does not hold leaves the game's pointer where the system pointer is.
  bool hold_for_move();
  // The system pointer shows: a pointer that was held stands where the compositor held it, and
  // the game's pointer goes there with it, so that a click acts where the player sees it.
  void pointer_shown();

  // --- Events.
  // A motion of the pointer. Returns whether it told the compositor's own place of the pointer
  // (outside a hold): in full screen the bounds that keep the pointer to the picture wait for it.
  bool pointer_told(const SDL_MouseMotionEvent& motion);
  void pressed();
  // The pointer comes onto the window at the page point `at`. Returns whether the game's pointer
  // goes back onto its own page point: the compositor still holds the system pointer for the game
  // and tells the held pointer's place, which no hand moved.
  bool entered(SDL_Point at);
  void left();
  void focus_lost();

  // --- Changes of mode and the bounds.
  // The game leaves full screen (`from` true) or the window for the other, the bounds of the mode
  // left lifted.
  void changing_mode(bool from, bool full_screen);
  // Back in a window, its size and place asked for.
  void back_in_window();
  // The new mode is taken: returns whether the game's pointer follows the system pointer there
  // (it is not held), which has then gone where it stands in the new mode.
  bool follows_into(bool full_screen);
  // The window has taken the size w x h, in full screen where `full_screen`.
  void size_taken(int w, int h, bool full_screen);
  // Whether the bounds that keep the pointer to the picture wait, in a new mode, for the
  // compositor's word on where its pointer stands there. A Wayland compositor pulls a pointer that
  // stands outside the bounds onto them as they are set: a pointer that a change of mode leaves
  // over a band stays where the hand left it, and comes back onto the same point of the window
  // with the way back.
  bool bounds_await_word() const { return in_use(); }
  // Whether the bounds may keep the pointer to the picture `picture` (window points) now: on
  // Wayland only where the compositor's latest word puts the pointer on it.
  bool bounds_may_keep_to(const SDL_Rect& picture) const;

 private:
  bool in_use() const { return window_ != nullptr; }
  bool held() const { return hold_.held(); }
  // Whether the game has hidden the pointer to steer with it (a unit's orders): SDL's Wayland
  // driver then holds the system pointer still and hands on only the hand's motion.
  bool holds_pointer() const;
  void ask_where_pointer_shows();
  xdg_toplevel* toplevel() const;

  SDL_Window* window_ = nullptr;
  wl_display* connection_ = nullptr;
  std::function<void()> present_;
  PointerHold hold_;
  SDL_Point system_pointer_{0, 0};
  PointerAcrossModes across_modes_;
  // Whether the window was maximized as it went into full screen.
  bool maximized_before_ = false;
  // Whether the compositor can hold the pointer and keep it to bounds (see
  // compositor_keeps_pointer): where it cannot, the device asks it for neither.
  bool kept_ = true;
};

}  // namespace platform
