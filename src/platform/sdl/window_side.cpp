// What the device does beneath SDL on the window system it drew the window on.
#include "platform/sdl/window_side.h"

#include <utility>

#include "platform/mouse.h"

namespace platform {

namespace {

// In the order SDL tries its drivers where none is named.
const WindowSideBootstrap* const kSides[] = {&x_side_bootstrap, &wayland_side_bootstrap};

}  // namespace

// A name in the setting decides first, and a setting that names only other drivers rules this side
// out. With no setting, the first side whose display is named settles it: where both are named, X
// gets true and Wayland false.
bool driver_tried(const WindowSideBootstrap& side) {
  if (asked_for_by_name(side.driver)) return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked != nullptr && *asked != '\0') return false;
  for (const WindowSideBootstrap* first : kSides)
    if (first->display_named()) return first == &side;
  return false;
}

std::unique_ptr<WindowSide> choose_window_side(WindowPicture& picture,
                                               std::function<void()> present) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // `present` is moved at most once, since the match returns. A null or unmatched driver name gets
  // the base class, whose hooks are SDL's own rules.
  for (const WindowSideBootstrap* side : kSides)
    if (driver != nullptr && SDL_strcasecmp(driver, side->driver) == 0)
      return side->make(picture, std::move(present));
  return std::make_unique<WindowSide>(picture);
}

void before_video_connects() {
  // Sides that will not be tried are called as well, with false.
  for (const WindowSideBootstrap* side : kSides) side->before_video_connects(driver_tried(*side));
}

std::optional<std::string> why_video_did_not_connect() {
  // The first reason found wins; a side that gives none lets the next one speak.
  for (const WindowSideBootstrap* side : kSides)
    if (side->why_not_connected != nullptr && driver_tried(*side))
      if (std::optional<std::string> why = side->why_not_connected()) return why;
  return std::nullopt;
}

// The first driver's word on its server where no driver tried says better: SDL tries X first.
std::string why_no_window_system() {
  if (std::optional<std::string> why = why_video_did_not_connect()) return *why;
  for (const WindowSideBootstrap* side : kSides)
    if (side->why_no_server != nullptr) return side->why_no_server();
  return "no window system answered";
}

// Compares whole names, ignoring case. For "wayland" in "x11,wayland", the first name has length 3
// against 7 and is skipped, then the one after the comma matches. Spaces are not trimmed, and an
// unset or empty setting names nothing.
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

// Both values are read here because SDL's request would change the scale that pointer_on_page
// converts through.
WindowSide::Aim WindowSide::mode_changing(WindowMode, int) {
  return {picture_.pointer_on_page(), picture_.pointer_on_window()};
}

// The bounds follow the mode SDL now shows, not `to`, so this must run after the request. False
// leaves moving the pointer to the device.
bool WindowSide::mode_changed(WindowMode, int) {
  picture_.keep_pointer_to_picture();
  return false;
}

}  // namespace platform
