// Where a Wayland compositor's pointer, not held, lies on the page after a change of mode.
#include "platform/sdl/pointer_across_modes.h"

namespace platform {

void PointerAcrossModes::leave(bool full_screen, Point at, unsigned ms) {
  left_[full_screen ? 1 : 0] = at;
  changed_ms_ = ms;
}

std::optional<PointerAcrossModes::Point> PointerAcrossModes::back_in(bool full_screen) const {
  return left_[full_screen ? 1 : 0];
}

void PointerAcrossModes::motion(unsigned ms) {
  if (word_awaited_ || ms - changed_ms_ < kWordsMs) {
    word_awaited_ = false;
    return;
  }
  left_[0].reset();
  left_[1].reset();
}

}  // namespace platform
