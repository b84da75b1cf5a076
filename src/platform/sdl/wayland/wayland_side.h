// The device's rules on SDL's Wayland driver: the system pointer's hold and the game's pointer
// beside it, the pointer across changes of mode and its bounds, the toplevel's maximize requests,
// and the connection. SDL's Wayland driver cannot move the system pointer: where the game moves
// its own pointer with the system pointer hidden (a unit's take-up) SDL asks the compositor to
// hold it (see PointerHold); otherwise the game's pointer is where the compositor's pointer is,
// which SDL's own pointer place follows only outside a hold. So the side keeps the page point
// where the compositor last put the system pointer, and the game's pointer goes there wherever it
// is not held.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/wayland/connection_watch.h"
#include "platform/sdl/wayland/pointer_across_modes.h"
#include "platform/sdl/wayland/pointer_hold.h"
#include "platform/sdl/wayland/wayland_reader.h"
#include "platform/sdl/window_side.h"

struct wl_display;
struct xdg_toplevel;

namespace platform {

class WaylandSide : public WindowSide {
 public:
  WaylandSide(WindowPicture& picture, std::function<void()> present)
      : WindowSide(picture), present_(std::move(present)) {}
  // A side that knows already whether the compositor can hold and confine the pointer, which
  // window_made otherwise asks it (a side driven without a compositor's window, as in a test).
  WaylandSide(WindowPicture& picture, std::function<void()> present, bool can_hold_and_confine)
      : WaylandSide(picture, std::move(present)) {
    can_hold_and_confine_ = can_hold_and_confine;
  }

  void before_window(WindowOpeningGuard& guard) override;
  void window_made(SDL_Window* window) override;
  void opened() override;
  void closing() override;
  void quit_taken() override;
  void taken(const SDL_Event& ev) override;
  // The game's pointer goes with every motion but SDL's own: onto the window's edge as a press
  // finds SDL's place of the pointer beyond it, and after SDL's own enter at the release.
  bool motion(const SDL_MouseMotionEvent& motion) override;
  // The game's pointer, which SDL's own place of the pointer may stand apart from: the system
  // pointer stays where the hand left it however the game puts its pointer, and SDL gives a
  // button its own place (just after a hold, where the game's pointer is not).
  Button button(const SDL_MouseButtonEvent& button) override;
  bool entered(SDL_Point at) override;
  void pointer_shown() override;
  bool move_pointer(SDL_Point at, bool by_game) override;
  Aim mode_changing(WindowMode to, int display) override;
  bool mode_changed(WindowMode to, int display) override;

 private:
  void size_taken(int w, int h);
  bool held() const { return hold_.held(); }
  // Whether the motion being taken is SDL's own as it finds its own place of the pointer beyond
  // the window's edge: its leave is next, and a press after it, or a release came just before.
  bool own_motion_off_window() const;
  // Whether the game has hidden the pointer to steer with it (a unit's orders): SDL's Wayland
  // driver then holds the system pointer still and hands on only the hand's motion.
  bool steering() const;
  // The game's pointer goes on from where the compositor last put the system pointer.
  void follow_system_pointer() const;
  void ask_where_pointer_shows();
  xdg_toplevel* toplevel() const;

  std::function<void()> present_;
  SDL_Window* window_ = nullptr;
  // The connection; nullptr where SDL cannot tell it.
  wl_display* connection_ = nullptr;
  std::unique_ptr<ConnectionWatch> watch_;
  std::unique_ptr<WaylandReader> reader_;
  PointerHold hold_;
  // Where the compositor last said its pointer lies on the page; none where it has not said so
  // since the pointer left the window, or since a change of mode under a pointer it holds.
  std::optional<SDL_Point> system_pointer_;
  PointerAcrossModes across_modes_;
  // SDL enters of its own as a release finds its own place of the pointer back on the window, with
  // a motion there, and leaves of its own as it finds that place off the window: the event just
  // taken was a release, and the one taken now is that enter, or the motion before that leave.
  bool released_ = false;
  bool own_enter_ = false;
  // Whether the window was maximized as it went into full screen.
  bool maximized_before_ = false;
  // Whether the compositor can hold the pointer (zwp_locked_pointer_v1) and confine it to bounds
  // (zwp_confined_pointer_v1), see compositor_keeps_pointer: where it cannot, the side asks it for
  // neither.
  bool can_hold_and_confine_ = false;
};

}  // namespace platform
