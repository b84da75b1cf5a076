// Loaded into the real game ahead of SDL: each time the game sizes its window, its thread is held
// for the milliseconds that SIZE_HOLD_MS names before it goes on (to ask the window's place, say),
// as a loaded machine may hold it there. The game links SDL dynamically, so its call comes here.
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>

struct SDL_Window;

extern "C" void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
  using Size = void (*)(SDL_Window*, int, int);
  static const auto size = reinterpret_cast<Size>(dlsym(RTLD_NEXT, "SDL_SetWindowSize"));
  size(window, w, h);
  const char* hold = std::getenv("SIZE_HOLD_MS");
  if (hold != nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(hold)));
}
