// The game's latest request to move the pointer, from the game thread to the main thread.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>

namespace platform {

// A page point (each coordinate 0 to 1023) with a flag that a move is asked for, in one word that
// either thread reads and writes whole: the newest request stands in for any not yet carried out.
class WarpRequest {
 public:
  void ask(int x, int y) {
    packed_.store(kAsked | (static_cast<uint32_t>(y) & kCoordinate) << 16 |
                  (static_cast<uint32_t>(x) & kCoordinate));
  }
  bool asked() const { return (packed_.load() & kAsked) != 0; }
  // The point asked for, and no request from then on; nullopt where none is asked.
  std::optional<SDL_Point> take() {
    const uint32_t packed = packed_.exchange(0);
    if ((packed & kAsked) == 0) return std::nullopt;
    return SDL_Point{static_cast<int>(packed & kCoordinate),
                     static_cast<int>((packed >> 16) & kCoordinate)};
  }

 private:
  static constexpr uint32_t kAsked = 0x80000000u;
  static constexpr uint32_t kCoordinate = 0x3FFu;
  std::atomic<uint32_t> packed_{0};
};

}  // namespace platform
