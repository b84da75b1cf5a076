// What the device reaches of the window system beneath SDL: the window's own handles in it, and
// the entry points of the window system's libraries that SDL has loaded: the game links nothing of
// them.
#pragma once

#include <dlfcn.h>

struct SDL_Window;
struct SDL_SysWMinfo;

namespace platform {

// The entry point `name` of the library `library` where it is loaded already, nullptr where it is
// not or lacks it. The reference taken stays: the entry point stays good whatever SDL unloads.
template <typename Function>
Function loaded_entry_point(const char* library, const char* name) {
  void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return loaded != nullptr ? reinterpret_cast<Function>(dlsym(loaded, name)) : nullptr;
}

// The window's handles in its window system, into `info`; false where SDL cannot tell them.
bool window_system_info(SDL_Window* window, SDL_SysWMinfo& info);

}  // namespace platform
