// Where the X server has the pointer on the game's window, and whether it carries out a move.
#include "platform/sdl/x/x_pointer.h"

#include <cstring>

#include "platform/sdl/x/x_client.h"

namespace platform {

namespace {

// The names an X server of a Wayland compositor's gives its screens' outputs, where it lacks the
// extension that says so (before 23.1).
bool outputs_of_compositor(Display* display, Window window) {
  const XRandr& xrandr = x_randr();
  if (xrandr.screen_resources_current == nullptr || xrandr.output_info == nullptr ||
      xrandr.free_screen_resources == nullptr || xrandr.free_output_info == nullptr)
    return false;
  XRRScreenResources* screen = xrandr.screen_resources_current(display, window);
  if (screen == nullptr) return false;
  bool named = false;
  for (int i = 0; i < screen->noutput && !named; ++i) {
    XRROutputInfo* info = xrandr.output_info(display, screen, screen->outputs[i]);
    if (info == nullptr) continue;
    named = info->name != nullptr && std::strncmp(info->name, "XWAYLAND", 8) == 0;
    xrandr.free_output_info(info);
  }
  xrandr.free_screen_resources(screen);
  return named;
}

}  // namespace

void XPointer::start(const SDL_SysWMinfo& system) {
  const auto extension = x_client().query_extension;
  display_ = system.info.x11.display;
  window_ = system.info.x11.window;
  // An X server that a Wayland compositor runs tells itself by an extension of its name.
  int opcode = 0, event = 0, error = 0;
  of_compositor_ =
      (extension != nullptr && extension(display_, "XWAYLAND", &opcode, &event, &error) != 0) ||
      outputs_of_compositor(display_, window_);
}

std::optional<SDL_Point> XPointer::position() const {
  const auto query = x_client().query_pointer;
  if (query == nullptr) return std::nullopt;
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (query(display_, window_, &root, &child, &root_x, &root_y, &x, &y, &buttons) == 0)
    return std::nullopt;
  return SDL_Point{x, y};
}

// The game's window, or the window manager's frame round it, that the root window `root` holds;
// 0 where it cannot be told.
Window XPointer::top_level(Window& root) const {
  const XClient& xlib = x_client();
  if (xlib.query_tree == nullptr || xlib.free == nullptr) return 0;
  Window at = window_;
  for (;;) {
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (xlib.query_tree(display_, at, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) xlib.free(children);
    if (parent == 0) return 0;
    if (parent == root) return at;
    at = parent;
  }
}

// The root window's reply names the top-level window that the server's pointer stands over:
// none where its compositor has the pointer on no window of the server's.
bool XPointer::over_window() const {
  const auto query = x_client().query_pointer;
  if (query == nullptr) return false;
  Window root = 0;
  const Window top = top_level(root);
  Window child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (top == 0 || query(display_, root, &root, &child, &root_x, &root_y, &x, &y, &buttons) == 0)
    return false;
  return child == top;
}

bool x_move_took(std::optional<SDL_Point> now, SDL_Point size) {
  return !now || (now->x >= 0 && now->y >= 0 && now->x < size.x && now->y < size.y);
}

bool compositor_follows_move(bool hidden, bool over, std::optional<SDL_Point> now, SDL_Point size) {
  return hidden && over && now && x_move_took(now, size);
}

}  // namespace platform
