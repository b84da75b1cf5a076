// Where the X server has the pointer on the game's window.
#include "platform/sdl/x/x_pointer.h"

#include "platform/sdl/window_system.h"
#include "platform/sdl/x/x_errors.h"

namespace platform {

void XPointer::start(const SDL_SysWMinfo& system) {
  query_ = loaded_entry_point<QueryPointer>(kXlib, "XQueryPointer");
  display_ = system.info.x11.display;
  window_ = system.info.x11.window;
}

std::optional<SDL_Point> XPointer::on_window() const {
  if (query_ == nullptr) return std::nullopt;
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (query_(display_, window_, &root, &child, &root_x, &root_y, &x, &y, &buttons) == 0)
    return std::nullopt;
  return SDL_Point{x, y};
}

bool x_move_took(std::optional<SDL_Point> now, SDL_Point size) {
  return !now || (now->x >= 0 && now->y >= 0 && now->x < size.x && now->y < size.y);
}

}  // namespace platform
