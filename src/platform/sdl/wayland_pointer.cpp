// What the device does on SDL's Wayland driver beyond what SDL does.
#include "platform/sdl/wayland_pointer.h"

#include <SDL_syswm.h>

#include <cstring>
#include <utility>

#include "platform/mouse.h"
#include "platform/sdl/way_out.h"
#include "platform/sdl/wayland_toplevel.h"
#include "platform/sdl/window_system.h"

namespace platform {

void WaylandPointer::start(SDL_Window* window, wl_display* connection,
                           std::function<void()> present) {
  window_ = window;
  connection_ = connection;
  present_ = std::move(present);
  kept_ = compositor_keeps_pointer(connection);
  // SDL moves the pointer by itself too, as the window changes mode.
  if (!kept_) SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_EMULATE_MOUSE_WARP, "0");
}

std::unique_ptr<ConnectionWatch> WaylandPointer::watch_connection() const {
  if (!in_use()) return nullptr;
  wl_display* connection = connection_;
  return std::make_unique<ConnectionWatch>(wayland_connection_descriptor(connection), [connection] {
    return why_wayland_connection_broke(connection);
  });
}

std::unique_ptr<WaylandReader> WaylandPointer::read_connection() const {
  if (!in_use()) return nullptr;
  return std::make_unique<WaylandReader>(connection_);
}

void WaylandPointer::leave_if_connection_broke() const {
  if (!in_use()) return;
  if (const int error = wayland_connection_error(connection_))
    leave_for_lost_display(std::strerror(error));
}

bool WaylandPointer::stays_under_system_pointer() const {
  return in_use() && (!kept_ || SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE);
}

void WaylandPointer::follow_system_pointer() const {
  queue_mouse_place(system_pointer_.x, system_pointer_.y);
}

bool WaylandPointer::hold_for_move() {
  return !in_use() || hold_.moved_hidden();
}

void WaylandPointer::pointer_shown() {
  if (in_use() && hold_.show()) follow_system_pointer();
}

bool WaylandPointer::pointer_told(const SDL_MouseMotionEvent& motion) {
  if (!in_use()) return false;
  across_modes_.motion();
  if (held()) return false;
  system_pointer_ = {motion.x, motion.y};
  return true;
}

void WaylandPointer::pressed() {
  if (in_use()) hold_.press();
}

// A Wayland compositor tells where its pointer, held still, lies on the window it enters (after a
// change of mode, say), with a motion of its own that follows: no hand moved. SDL goes back onto
// the game's pointer, and the motion is passed over. A pointer hidden but not held (shown and
// hidden again since its hold) comes in where the hand brings it, and the game's pointer follows
// it from there: held at that edge, it would show there at the bar, whatever the hand did after.
bool WaylandPointer::entered(SDL_Point at) {
  if (!in_use()) return false;
  across_modes_.enter();
  system_pointer_ = at;
  return hold_.enter() && holds_pointer();
}

void WaylandPointer::left() {
  if (in_use()) hold_.leave();
}

void WaylandPointer::focus_lost() {
  if (in_use()) hold_.focus_lost();
}

bool WaylandPointer::holds_pointer() const {
  return pointer_chosen_by_game() && SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
}

// A Wayland compositor may maximize a window in full screen (weston's maximize key), and SDL
// tells nothing of it there. A window that leaves full screen with that state still asked for is
// asked by weston to be maximized at no size, a size no window can take: the compositor cuts the
// connection at its next picture. So the window leaves full screen asking not to be maximized,
// both requests read at once and answered in one configure, and a window maximized before full
// screen then asks to be maximized again, which the compositor answers with its size.
void WaylandPointer::changing_mode(bool from, bool full_screen) {
  if (!in_use()) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  across_modes_.leave(from, {system_pointer_.x, system_pointer_.y}, {w, h});
  if (full_screen) maximized_before_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  if (!full_screen) ask_not_maximized(toplevel());
}

void WaylandPointer::back_in_window() {
  if (in_use() && maximized_before_) ask_maximized(toplevel());
}

// SDL's Wayland driver carries a hold in force over to the new mode, and asks for none: a hold
// asked for now would keep the game's pointer on its page point while the system pointer, not
// held, stands on another (on the command bar, say, while the game's pointer lies over the map,
// hidden). Such a pointer, shown or hidden, stays where the hand left it on the screen: where no
// hand has moved it since the game last left this mode, on the page point it stood on then, and
// the compositor's word on where it lies on the window, where it comes, brings the game's pointer
// there. Into full screen a Wayland compositor may say nothing of where its pointer lies until the
// hand moves (back in a window it tells the window by itself).
bool WaylandPointer::follows_into(bool full_screen) {
  if (!in_use() || held()) return false;
  if (const auto back = across_modes_.back_in(full_screen)) system_pointer_ = {back->x, back->y};
  follow_system_pointer();
  if (full_screen) ask_where_pointer_shows();
  return true;
}

// A Wayland compositor gives the window its new size some time after the request, and in full
// screen the picture's place with it: the bounds of the size before go, and where the pointer is
// not held the compositor's word on its place then brings the game's pointer there, and the
// bounds where that lies on the picture.
void WaylandPointer::size_taken(int w, int h, bool full_screen) {
  if (!in_use()) return;
  across_modes_.size_taken({w, h});
  if (!full_screen) return;
  SDL_SetWindowMouseRect(window_, nullptr);
  if (!held()) ask_where_pointer_shows();
}

bool WaylandPointer::bounds_may_keep_to(const SDL_Rect& picture) const {
  if (!in_use()) return true;
  if (!kept_) return false;
  SDL_Point at{};
  SDL_GetMouseState(&at.x, &at.y);
  return SDL_PointInRect(&at, &picture) == SDL_TRUE;
}

// A Wayland compositor looks again at what lies under its pointer as the pointer's bounds are
// lifted, and tells the window where the pointer lies on it then. So the picture goes up in full
// screen first, and bounds around the whole window, which move no pointer, are set and lifted:
// the compositor's word brings the game's pointer to where the pointer shows, so that a click acts
// there, not on the button it stood on before the change, and keeps it to the picture from there.
void WaylandPointer::ask_where_pointer_shows() {
  present_();
  if (!kept_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect whole{0, 0, w, h};
  SDL_SetWindowMouseRect(window_, &whole);
  SDL_SetWindowMouseRect(window_, nullptr);
}

xdg_toplevel* WaylandPointer::toplevel() const {
  SDL_SysWMinfo system;
  if (!window_system_info(window_, system) || system.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  return system.info.wl.xdg_toplevel;
}

}  // namespace platform
