// What the device reaches of the window system beneath SDL: the window's own handles in it, and
// the entry points of the window system's libraries that SDL loads: the game links nothing of
// them.
#pragma once

#include <dlfcn.h>

struct SDL_Window;
struct SDL_SysWMinfo;

namespace platform {

// The window system's library `library` (as SDL names it): where `load_now`, loaded here if SDL
// has not yet, for good; otherwise only where it is loaded already. nullptr where it cannot be
// had. The reference taken stays: its entry points stay good whatever SDL unloads.
inline void* window_system_library(const char* library, bool load_now = false) {
  return dlopen(library, load_now ? RTLD_NOW : RTLD_NOW | RTLD_NOLOAD);
}

// The entry point `name` of the library `library` (see window_system_library), nullptr where the
// library is not there or lacks it.
template <typename Function>
Function entry_point(void* library, const char* name) {
  return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}
template <typename Function>
Function loaded_entry_point(const char* library, const char* name) {
  return entry_point<Function>(window_system_library(library), name);
}

// The window's handles in its window system, into `info`; false where SDL cannot tell them.
bool window_system_info(SDL_Window* window, SDL_SysWMinfo& info);

}  // namespace platform
