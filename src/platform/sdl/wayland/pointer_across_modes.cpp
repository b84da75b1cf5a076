// Where a Wayland compositor's pointer, not held, lies on the page after a change of mode.
#include "platform/sdl/wayland/pointer_across_modes.h"

namespace platform {

// Three states tell the compositor's motions from the hand's: leave awaits a new size, a fitting
// size then awaits one motion as the compositor's word, and a motion with nothing awaited forgets
// both remembered points.
void PointerAcrossModes::leave(bool full_screen, std::optional<SDL_Point> at,
                               std::optional<Size> screen) {
  left_[full_screen ? 1 : 0] = at;
  awaited_size_ = full_screen ? std::nullopt : screen;
  awaited_ = Awaited::new_size;
}

std::optional<SDL_Point> PointerAcrossModes::back_in(bool full_screen) const {
  return left_[full_screen ? 1 : 0];
}

void PointerAcrossModes::size_taken(Size size) {
  if (awaited_ != Awaited::new_size) return;
  if (!awaited_size_ || (size.w == awaited_size_->w && size.h == awaited_size_->h))
    awaited_ = Awaited::word;
}

void PointerAcrossModes::enter() {
  // An enter before the new size must not shorten that wait, or the first motion would end it.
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
