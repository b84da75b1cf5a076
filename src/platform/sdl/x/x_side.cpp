// The device's rules on SDL's X driver.
#include "platform/sdl/x/x_side.h"

#include <SDL_syswm.h>

#include <memory>

#include "platform/mouse.h"
#include "platform/presentation.h"
#include "platform/sdl/window_system.h"
#include "platform/sdl/x/why_no_x_server.h"
#include "platform/sdl/x/x_errors.h"

namespace platform {

const WindowSideBootstrap x_side_bootstrap{
    .driver = "x11",
    // Xlib takes an empty DISPLAY for none: it tries no server (see why_no_x_server).
    .display_named =
        [] {
          const char* display = SDL_getenv("DISPLAY");
          return display != nullptr && *display != '\0';
        },
    // Xlib's handlers serve every connection of the process, SDL's among them, from its first: an
    // X error can come while SDL connects. They are set wherever SDL may try its X driver.
    .before_video_connects =
        [](bool tried) {
          if (tried) leave_for_lost_display_on_x_errors();
        },
    // SDL's own line says why its X driver did not connect.
    .why_not_connected = nullptr,
    .why_no_server = [] { return why_no_x_server(SDL_getenv("DISPLAY")); },
    .make = [](WindowPicture& picture, std::function<void()>) -> std::unique_ptr<WindowSide> {
      return std::make_unique<XSide>(picture);
    },
};

// A click is an order, also the one that brings the focus: SDL's X driver would drop it only where
// it reads it within 10 ms of the focus, so a busy machine let it act now and then.
void XSide::before_window(WindowOpeningGuard&) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  presses_.filter_events();
  SDL_GetEventFilter(&presses_filter_, &presses_data_);
  SDL_SetEventFilter(&XSide::keep_wanted, this);
}

bool XSide::configures_window(const SDL_Event& ev) const {
  if (ev.type != SDL_SYSWMEVENT) return false;
  const XEvent& x = ev.syswm.msg->msg.x11.event;
  return x.type == ConfigureNotify && x_window_ != 0 && x.xconfigure.window == x_window_;
}

int SDLCALL XSide::keep_wanted(void* side, SDL_Event* ev) {
  const auto* self = static_cast<const XSide*>(side);
  if (self->configures_window(*ev)) return 1;
  return self->presses_filter_ == nullptr ? 1 : self->presses_filter_(self->presses_data_, ev);
}

// The X window SDL has now, for the lost display's judgement of a refused request.
void XSide::window_made(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (!window_system_info(window, system)) return;
  x_window_in_use(system.info.x11.window);
  x_window_ = system.info.x11.window;
}

// The renderer may have made SDL make the X window anew.
void XSide::renderer_made(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (!window_system_info(window, system)) return;
  x_window_in_use(system.info.x11.window);
  x_window_ = system.info.x11.window;
  presses_.start(system);
  pointer_.start(system);
}

// X gives the window memory of its own, which SDL 2.26 passes by, wherever an OpenGL renderer is
// to be had, for a texture drawn through the very GL the device falls back from.
void XSide::before_software_renderer() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The game lets go of its window as the teardown starts: a refused request that names it from
// then on ends nothing.
void XSide::closing() {
  x_window_in_use(0);
}

// A compositor moves its pointer by the window as it takes a new place or size (where it held the
// pointer for a move, it lets it go there), and its server hands on a motion made on the way, read
// by the window's size or place before or after: the game's pointer goes where the server has the
// system pointer with the window where it is now.
// SDL tells no move that the game asked (it has taken the place already as it asked), and the
// compositor may carry that one out long after putting the window elsewhere first, the game's own
// move of the pointer and the motions meanwhile read by that place: as the server tells the
// window's new place, the pointer and the game's are brought together again, the server's moved
// onto the game's where the compositor follows a move (see move_pointer), else the game's onto the
// server's.
void XSide::taken(const SDL_Event& ev) {
  if (ev.type == SDL_SYSWMEVENT) presses_.take(*ev.syswm.msg);
  if (pointer_.of_compositor() && configures_window(ev))
    move_pointer(picture_.window_point(game_pointer()), false);
  if (ev.type == SDL_WINDOWEVENT && pointer_.of_compositor() &&
      (ev.window.event == SDL_WINDOWEVENT_MOVED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    under_system_pointer(pointer_.position());
  WindowSide::taken(ev);
}

std::optional<uint32_t> XSide::spend_key_time(const SDL_KeyboardEvent& key) {
  return presses_.spend_key_time(key);
}

XSide::Button XSide::button(const SDL_MouseButtonEvent& button) {
  Button taken = WindowSide::button(button);
  if (button.type == SDL_MOUSEBUTTONDOWN)
    taken.made_before_game_move = presses_.made_before_game_move(button);
  return taken;
}

// The server may leave the pointer where it was (another client keeps it to a window of its own,
// say): the move is taken as made only where the server has the pointer on the window after it
// (see x_move_took). An X server of a compositor's says so of every move, whether the compositor
// followed or not: there the move is asked only where the compositor follows it (see
// compositor_follows_move). Otherwise the game's pointer goes where the server has the system
// pointer, so that a click acts there and the hand moves it from there, and no press is dropped as
// made before a move that never was.
bool XSide::move_pointer(SDL_Point at, bool by_game) {
  SDL_Point size{0, 0};
  SDL_GetWindowSize(picture_.window(), &size.x, &size.y);
  std::optional<SDL_Point> now = pointer_.position();
  const bool asked =
      !pointer_.of_compositor() || compositor_follows_move(SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE,
                                                           pointer_.over_window(), now, size);
  if (asked) {
    warp(at);
    now = pointer_.position();
    if (x_move_took(now, size)) {
      if (by_game) presses_.game_moved_pointer();
      return true;
    }
  }
  under_system_pointer(now);
  return false;
}

void XSide::warp(SDL_Point at) {
  const std::optional<SDL_Rect> kept = picture_.bounds();
  if (kept) picture_.lift_bounds();
  picture_.move_pointer(at);
  if (kept) picture_.keep_pointer_to(*kept);
}

void XSide::under_system_pointer(std::optional<SDL_Point> now) {
  if (!now) return;
  const SDL_Point page = picture_.page_point(now->x, now->y);
  queue_mouse_place(page.x, page.y);
}

// SDL takes a window in full screen for the desktop's size at once; where no window manager
// answers the request, the window itself would keep the page's size and show only the top left of
// a picture drawn for the desktop. So the window first covers the desktop by itself, which a
// window manager then takes over.
XSide::Aim XSide::mode_changing(WindowMode to, int display) {
  const Aim aim = WindowSide::mode_changing(to, display);
  SDL_Rect desktop{};
  if (to != WindowMode::full_screen || SDL_GetDisplayBounds(display, &desktop) != 0) return aim;
  SDL_SetWindowPosition(picture_.window(), desktop.x, desktop.y);
  SDL_SetWindowSize(picture_.window(), desktop.w, desktop.h);
  return aim;
}

// Back in a window, the window has the page's size again in the middle of the screen. Saying so
// also mends SDL's idea of the size where no window manager resized the window.
bool XSide::mode_changed(WindowMode to, int display) {
  if (to == WindowMode::window) {
    SDL_SetWindowSize(picture_.window(), kScreenWidth, kScreenHeight);
    SDL_SetWindowPosition(picture_.window(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  return WindowSide::mode_changed(to, display);
}

}  // namespace platform
