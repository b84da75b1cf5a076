// What the device reaches of the window system beneath SDL.
#include "platform/sdl/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

bool window_system_info(SDL_Window* window, SDL_SysWMinfo& info) {
  info = SDL_SysWMinfo{};
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
}

}  // namespace platform
