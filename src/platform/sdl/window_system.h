// What the device reaches of the window system beneath SDL: the window's own handles in it, and
// the entry points of the window system's libraries that SDL loads: the game links nothing of
// them.
#pragma once

#include <dlfcn.h>

#include <atomic>

struct SDL_Window;
struct SDL_SysWMinfo;

namespace platform {

// `point`, the entry point `name` of the loaded library `library`; nullptr where it lacks it.
template <typename Point>
void find_entry_point(void* library, Point& point, const char* name) {
  point = reinterpret_cast<Point>(dlsym(library, name));
}

// The entry points `Points` of the window system's library `library` (as SDL names it), which
// `look_up` finds in it: all nullptr while it is not loaded. Where `load_now`, it is loaded here
// for good if SDL has not loaded it yet. The reference taken stays, so the entry points stay good
// whatever SDL unloads: they are looked up once, and from then on no call asks the loader again.
template <typename Points, Points (*look_up)(void* library)>
const Points& window_system_entry_points(const char* library, bool load_now = false) {
  static std::atomic<const Points*> looked_up{nullptr};
  if (const Points* found = looked_up.load(std::memory_order_acquire)) return *found;
  static const Points none{};
  void* loaded = dlopen(library, load_now ? RTLD_NOW : RTLD_NOW | RTLD_NOLOAD);
  if (loaded == nullptr) return none;
  static const Points found = look_up(loaded);
  looked_up.store(&found, std::memory_order_release);
  return found;
}

// The window's handles in its window system, into `info`; false where SDL cannot tell them.
bool window_system_info(SDL_Window* window, SDL_SysWMinfo& info);

}  // namespace platform
