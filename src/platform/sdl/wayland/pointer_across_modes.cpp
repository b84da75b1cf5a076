// Where a Wayland compositor's pointer, not held, lies on the page after a change of mode.
#include "platform/sdl/wayland/pointer_across_modes.h"

namespace platform {

void PointerAcrossModes::leave(bool full_screen, Point at, Size size) {
  left_[full_screen ? 1 : 0] = at;
  left_size_ = size;
  awaited_ = Awaited::new_size;
}

std::optional<PointerAcrossModes::Point> PointerAcrossModes::back_in(bool full_screen) const {
  return left_[full_screen ? 1 : 0];
}

void PointerAcrossModes::size_taken(Size size) {
  if (awaited_ == Awaited::new_size && (size.w != left_size_.w || size.h != left_size_.h))
    awaited_ = Awaited::word;
}

void PointerAcrossModes::enter() {
  if (awaited_ != Awaited::new_size) awaited_ = Awaited::word;
}

bool PointerAcrossModes::motion() {
  if (awaited_ == Awaited::new_size) return true;
  if (awaited_ == Awaited::word) {
    awaited_ = Awaited::nothing;
    return true;
  }
  left_[0].reset();
  left_[1].reset();
  return false;
}

}  // namespace platform
