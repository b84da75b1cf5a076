// The device's rules on SDL's X driver.
#include "platform/sdl/x_side.h"

#include "platform/mouse.h"
#include "platform/presentation.h"
#include "platform/sdl/window_system.h"
#include "platform/sdl/x_errors.h"

namespace platform {

namespace {

// The X window SDL has now, for the lost display's judgement of a refused request.
void note_x_window(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (window_system_info(window, system) && system.subsystem == SDL_SYSWM_X11)
    x_window_in_use(system.info.x11.window);
}

}  // namespace

void XSide::before_window(WindowOpeningGuard&) {
  presses_.filter_events();
}

void XSide::window_made(SDL_Window* window) {
  note_x_window(window);
}

// The renderer may have made SDL make the X window anew.
void XSide::renderer_made(SDL_Window* window) {
  note_x_window(window);
  presses_.start(window);
  pointer_.start(window);
}

// X gives the window memory of its own, which SDL 2.26 passes by, wherever an OpenGL renderer is
// to be had, for a texture drawn through the very GL the device falls back from.
void XSide::before_software_renderer() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void XSide::window_going() {
  x_window_in_use(0);
}

void XSide::take(const SDL_SysWMmsg& message) {
  presses_.take(message);
}

std::optional<uint32_t> XSide::spend_key_time(const SDL_KeyboardEvent& key) {
  return presses_.spend_key_time(key);
}

std::optional<bool> XSide::pressed(const SDL_MouseButtonEvent& press) {
  return presses_.made_before_game_move(press);
}

// The server may leave the pointer where it was (another client keeps it to a window of its own,
// say): the move is taken as made only where the server has the pointer on the window after it
// (see x_move_took). Otherwise the game's pointer goes where the server has the system pointer,
// so that a click acts there and the hand moves it from there, and no press is dropped as made
// before a move that never was.
bool XSide::move_pointer(SDL_Point at, bool by_game) {
  picture_.move_pointer(at);
  const std::optional<SDL_Point> now = pointer_.on_window();
  SDL_Point size{0, 0};
  SDL_GetWindowSize(picture_.window(), &size.x, &size.y);
  if (!x_move_took(now, size)) {
    const SDL_Point page = picture_.page_point(now->x, now->y);
    queue_mouse_place(page.x, page.y);
    return false;
  }
  if (by_game) presses_.game_moved_pointer();
  return true;
}

// SDL takes a window in full screen for the desktop's size at once; where no window manager
// answers the request, the window itself would keep the page's size and show only the top left of
// a picture drawn for the desktop. So the window first covers the desktop by itself, which a
// window manager then takes over.
void XSide::mode_changing(WindowMode to, int display) {
  SDL_Rect desktop{};
  if (to != WindowMode::full_screen || SDL_GetDisplayBounds(display, &desktop) != 0) return;
  SDL_SetWindowPosition(picture_.window(), desktop.x, desktop.y);
  SDL_SetWindowSize(picture_.window(), desktop.w, desktop.h);
}

// Back in a window, the window has the page's size again in the middle of the screen. Saying so
// also mends SDL's idea of the size where no window manager resized the window.
void XSide::mode_changed(WindowMode to, int display) {
  if (to != WindowMode::window) return;
  SDL_SetWindowSize(picture_.window(), kScreenWidth, kScreenHeight);
  SDL_SetWindowPosition(picture_.window(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

}  // namespace platform
