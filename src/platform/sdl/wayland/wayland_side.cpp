// The device's rules on SDL's Wayland driver.
#include "platform/sdl/wayland/wayland_side.h"

#include <SDL_syswm.h>

#include <memory>
#include <utility>

#include "platform/mouse.h"
#include "platform/sdl/way_out.h"
#include "platform/sdl/wayland/compositor_socket.h"
#include "platform/sdl/wayland/wayland_toplevel.h"
#include "platform/sdl/window_system.h"

namespace platform {

const WindowSideBootstrap wayland_side_bootstrap{
    .driver = "wayland",
    // Where WAYLAND_DISPLAY is set, even empty: the client library tries an empty name too (the
    // runtime folder itself, see compositor_socket), and the line then says where none answered.
    .display_named = [] { return SDL_getenv("WAYLAND_DISPLAY") != nullptr; },
    // A compositor that offers to frame windows may still ask a window to frame itself; SDL 2.26
    // then takes the window down to frame it through libdecor, and it never comes back on the
    // screen. Framed through libdecor from the start, it shows under each; without libdecor SDL
    // goes on without it. SDL reads the hint as its driver connects.
    .before_video_connects = [](bool) { SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_PREFER_LIBDECOR, "1"); },
    // No compositor took the connection.
    .why_not_connected = [] { return why_no_compositor(); },
    // Where SDL fell back on a driver that draws nowhere, X's word on its server goes first.
    .why_no_server = nullptr,
    .make = [](WindowPicture& picture,
               std::function<void()> present) -> std::unique_ptr<WindowSide> {
      return std::make_unique<WaylandSide>(picture, std::move(present));
    },
};

void WaylandSide::before_window(WindowOpeningGuard& guard) {
  watch_compositor(guard);
}

void WaylandSide::window_made(SDL_Window* window) {
  window_ = window;
  SDL_SysWMinfo system;
  if (window_system_info(window, system)) connection_ = system.info.wl.display;
  can_hold_and_confine_ = compositor_keeps_pointer(connection_);
  // SDL 2.26 carries out a warp of a hidden pointer by asking the compositor to hold it, also the
  // warps it makes by itself as the window changes mode: where it cannot be held, SDL asks not.
  if (!can_hold_and_confine_) SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_EMULATE_MOUSE_WARP, "0");
}

void WaylandSide::opened() {
  if (connection_ == nullptr) return;
  wl_display* const connection = connection_;
  watch_ = std::make_unique<ConnectionWatch>(
      wayland_connection_descriptor(connection),
      [connection] { return why_wayland_connection_broke(connection); });
  reader_ = std::make_unique<WaylandReader>(connection);
}

void WaylandSide::closing() {
  watch_.reset();
  reader_.reset();
}

// SDL's Wayland driver says that its connection broke with a quit, as a close would: where it
// broke, the game ends there as a lost display.
void WaylandSide::quit_taken() {
  if (connection_ == nullptr) return;
  if (wayland_connection_error(connection_) != 0)
    leave_for_lost_display(why_wayland_connection_broke(connection_).c_str());
}

void WaylandSide::taken(const SDL_Event& ev) {
  if (ev.type != SDL_WINDOWEVENT || ev.window.event != SDL_WINDOWEVENT_ENTER) own_enter_ = false;
  released_ = ev.type == SDL_MOUSEBUTTONUP;
  if (ev.type != SDL_WINDOWEVENT) return;
  if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) size_taken(ev.window.data1, ev.window.data2);
  if (ev.window.event == SDL_WINDOWEVENT_LEAVE) {
    hold_.leave();
    system_pointer_.reset();
  }
  if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hold_.focus_lost();
}

WaylandSide::Button WaylandSide::button(const SDL_MouseButtonEvent& button) {
  if (button.type == SDL_MOUSEBUTTONDOWN) hold_.press();
  return {std::nullopt, game_pointer()};
}

// Where the compositor's pointer is: a motion outside a hold tells it, and so does the
// compositor's word after a change of mode on a pointer it holds (sway tells where it holds it on
// the window in its new size, and the game's pointer goes there as it shows).
// SDL makes motions of its own from its own place of the pointer, which a change of mode leaves
// where the hand took it in the mode before, while the compositor says nothing (it holds the
// pointer, or tells nothing until the hand moves): as a press or a release finds that place beyond
// the window's edge (onto the edge, with SDL's leave at once after it: the compositor's own leave
// comes with no motion, and neither a press after it nor a release just before), and as its own
// enter after the release brings it back onto the window. They tell nothing of the compositor's
// pointer, and one taken would take the game's pointer to the edge before the game reads the
// click.
// In full screen the bounds wait for the compositor's word: a compositor pulls a pointer that
// stands outside the bounds onto them as they are set, so a pointer that a change of mode leaves
// over a band stays where the hand left it, and comes back onto the same point of the window with
// the way back. The first word that puts the pointer on the picture sets them.
bool WaylandSide::motion(const SDL_MouseMotionEvent& motion) {
  if (own_enter_ || own_motion_off_window()) return false;
  const bool word = across_modes_.motion();
  if (!held() || word) system_pointer_ = SDL_Point{motion.x, motion.y};
  if (held()) return true;
  if (!can_hold_and_confine_ || !picture_.full_screen_shown() || picture_.bounds_set()) return true;
  picture_.keep_pointer_to_picture_if_on_it();
  return true;
}

bool WaylandSide::own_motion_off_window() const {
  SDL_Event next[2]{};
  const int waiting = SDL_PeepEvents(next, 2, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (waiting < 1 || next[0].type != SDL_WINDOWEVENT ||
      next[0].window.event != SDL_WINDOWEVENT_LEAVE)
    return false;
  return released_ || (waiting == 2 && next[1].type == SDL_MOUSEBUTTONDOWN);
}

// A Wayland compositor tells where its pointer, held still, lies on the window it enters (after a
// change of mode, say), with a motion of its own that follows: no hand moved. SDL goes back onto
// the game's pointer. A pointer hidden but not held (shown and hidden again since its hold) comes
// in where the hand brings it, and the game's pointer follows it from there: held at that edge, it
// would show there at the bar, whatever the hand did after. The place is the motion's: SDL enters
// too, of its own, as a release finds its own place of the pointer back on the window.
bool WaylandSide::entered(SDL_Point) {
  own_enter_ = released_;
  if (!own_enter_) across_modes_.enter();
  return hold_.enter() && steering();
}

bool WaylandSide::steering() const {
  return pointer_chosen_by_game() && SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
}

void WaylandSide::follow_system_pointer() const {
  if (system_pointer_) queue_mouse_place(system_pointer_->x, system_pointer_->y);
}

// A Wayland compositor gives the window its new size some time after the request, and in full
// screen the picture's place with it: the bounds of the size before go, and where the pointer is
// not held the compositor's word on its place then brings the game's pointer there, and the
// bounds where that lies on the picture.
void WaylandSide::size_taken(int w, int h) {
  across_modes_.size_taken({w, h});
  if (!picture_.full_screen_shown()) return;
  picture_.lift_bounds();
  if (!held()) ask_where_pointer_shows();
}

// A pointer that was held stands where the compositor held it as it shows, and the game's pointer
// goes there with it, so that a click acts where the player sees it.
void WaylandSide::pointer_shown() {
  if (hold_.show()) follow_system_pointer();
}

// SDL's Wayland driver moves no pointer that shows, nor one that the compositor cannot hold: the
// game's pointer stays under the system pointer. A hidden one it asks the compositor to hold; one
// not held after the game's move leaves the game's pointer where the system pointer is: the hand
// moves it from there, and a click acts there. A change of mode keeps it on its page point.
bool WaylandSide::move_pointer(SDL_Point at, bool by_game) {
  if (!can_hold_and_confine_ || SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) {
    follow_system_pointer();
    return false;
  }
  const bool held_now = hold_.moved_hidden();
  picture_.move_pointer(at);
  if (by_game && !held_now) follow_system_pointer();
  return true;
}

// The compositor always answers a request for full screen: a window sized first would be shown
// shifted there.
// A Wayland compositor may maximize a window in full screen (weston's maximize key), and SDL
// tells nothing of it there. A window that leaves full screen with that state still asked for is
// asked by weston to be maximized at no size, a size no window can take: the compositor cuts the
// connection at its next picture. So the window leaves full screen asking not to be maximized
// (xdg_toplevel's unset_maximized), both requests read at once and answered in one configure, and
// a window maximized before full screen then asks to be maximized again, which the compositor
// answers with its size. The game aims from its own pointer, on the page wherever it is.
WindowSide::Aim WaylandSide::mode_changing(WindowMode to, int display) {
  const bool into_full_screen = to == WindowMode::full_screen;
  std::optional<PointerAcrossModes::Size> screen;
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(display, &bounds) == 0) screen = {bounds.w, bounds.h};
  across_modes_.leave(!into_full_screen, system_pointer_, screen);
  if (into_full_screen)
    maximized_before_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  else
    ask_not_maximized(toplevel());
  return {game_pointer(), true};
}

// The compositor gives the window its size itself: a size asked for here would stand as SDL's
// idea of the window where the compositor tiles it, or shows it over its whole screen, and SDL
// 2.26 stretches that size over the one given (the picture out of shape, and a click acting at a
// scaled place). The bounds wait for the compositor's word on where its pointer stands (see
// motion).
// SDL's Wayland driver carries a hold in force over to the new mode, and asks for none: a hold
// asked for where the pointer's place is known would keep the game's pointer on its page point
// while the system pointer, not held, stands on another (on the command bar, say, while the game's
// pointer lies over the map, hidden). Such a pointer, shown or hidden, stays where the hand left it
// on the screen: where no hand has moved it since the game last left this mode, on the page point
// it stood on then, and the compositor's word on where it lies on the window, where it comes,
// brings the game's pointer there. A Wayland compositor may say nothing of where its pointer lies
// until the hand moves: into full screen, and back in a window where it stood on both. Where
// that page point is not known (the hand has moved since, or the game was never in that mode), a
// pointer that the game hides and the compositor would hold (as in the hand-out once the window has
// had a click: the ring is the only pointer shown) is held on the game's page point instead: the
// compositor tells nothing of where its pointer lies on the window until the hand moves, and the
// ring, left on its page point, would leap there at the first motion (hundreds of pixels, or off
// the map), a click before it acting where the ring does not show. Held, the ring goes on from its
// page point by the hand's motion, and a click acts there.
bool WaylandSide::mode_changed(WindowMode to, int) {
  if (to == WindowMode::window && maximized_before_) ask_maximized(toplevel());
  if (held()) {
    // Where the compositor held its pointer on the page of the mode left says nothing of where it
    // lies on the new one's, until the compositor tells.
    system_pointer_.reset();
    return false;
  }
  const bool full_screen = to == WindowMode::full_screen;
  const auto back = across_modes_.back_in(full_screen);
  if (!back && can_hold_and_confine_ && steering() && hold_.would_hold()) return false;
  if (back) system_pointer_ = *back;
  follow_system_pointer();
  if (full_screen) ask_where_pointer_shows();
  return true;
}

// A Wayland compositor looks again at what lies under its pointer as the pointer's bounds are
// lifted, and tells the window where the pointer lies on it then. So the picture goes up in full
// screen first, and bounds around the whole window, which move no pointer, are set and lifted:
// the compositor's word brings the game's pointer to where the pointer shows, so that a click acts
// there, not on the button it stood on before the change, and keeps it to the picture from there.
void WaylandSide::ask_where_pointer_shows() {
  present_();
  if (!can_hold_and_confine_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  picture_.keep_pointer_to({0, 0, w, h});
  picture_.lift_bounds();
}

xdg_toplevel* WaylandSide::toplevel() const {
  SDL_SysWMinfo system;
  if (!window_system_info(window_, system)) return nullptr;
  return system.info.wl.xdg_toplevel;
}

}  // namespace platform
