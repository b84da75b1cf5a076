// Loaded into the real game ahead of SDL: the making of the game's window crashes, as a window
// system's library does when the display goes away under it while the window opens. The game
// links SDL dynamically, so its call comes here.
#include <cstdint>

extern "C" void* SDL_CreateWindow(const char*, int, int, int, int, std::uint32_t) {
  volatile std::uintptr_t unmapped = 8;
  *reinterpret_cast<volatile int*>(unmapped) = 1;
  return nullptr;
}
