// What the device does beneath SDL on the window system it drew the window on.
#include "platform/sdl/window_side.h"

#include <utility>

#include "platform/mouse.h"
#include "platform/sdl/wayland/wayland_side.h"
#include "platform/sdl/x/why_no_x_server.h"
#include "platform/sdl/x/x_side.h"

namespace platform {

std::unique_ptr<WindowSide> choose_window_side(WindowPicture& picture,
                                               std::function<void()> present) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcasecmp(driver, "x11") == 0)
    return std::make_unique<XSide>(picture);
  if (driver != nullptr && SDL_strcasecmp(driver, "wayland") == 0)
    return std::make_unique<WaylandSide>(picture, std::move(present));
  return std::make_unique<WindowSide>(picture);
}

void before_video_connects() {
  XSide::before_video_connects();
  WaylandSide::before_video_connects();
}

std::optional<std::string> why_video_did_not_connect() {
  return WaylandSide::why_video_did_not_connect(SDL_getenv("DISPLAY"));
}

// X's word where Wayland was not the window system meant: SDL tries X first.
std::string why_no_window_system() {
  const char* display = SDL_getenv("DISPLAY");
  return WaylandSide::why_video_did_not_connect(display).value_or(why_no_x_server(display));
}

bool asked_for_by_name(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::size_t length = SDL_strlen(driver);
  for (const char* name = asked; name != nullptr && *name != '\0';) {
    const char* comma = SDL_strchr(name, ',');
    const std::size_t n = comma ? static_cast<std::size_t>(comma - name) : SDL_strlen(name);
    if (n == length && SDL_strncasecmp(name, driver, n) == 0) return true;
    name = comma ? comma + 1 : nullptr;
  }
  return false;
}

SDL_Point game_pointer() {
  const MouseEvent aim = newest_mouse_event();
  return {aim.x, aim.y};
}

void WindowSide::taken(const SDL_Event& ev) {
  if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SHOWN)
    picture_.keep_pointer_to_picture();
}

bool WindowSide::move_pointer(SDL_Point at, bool) {
  picture_.move_pointer(at);
  return true;
}

WindowSide::Aim WindowSide::mode_changing(WindowMode, int) {
  return {picture_.pointer_on_page(), picture_.pointer_on_window()};
}

bool WindowSide::mode_changed(WindowMode, int) {
  picture_.keep_pointer_to_picture();
  return false;
}

}  // namespace platform
