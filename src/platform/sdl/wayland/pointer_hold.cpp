// Whether a Wayland compositor holds the system pointer still for the game.
#include "platform/sdl/wayland/pointer_hold.h"

namespace platform {

bool PointerHold::moved_hidden() {
  if (!asked_) {
    asked_ = true;
    held_ = on_window_ && in_use_;
  }
  return held_;
}

bool PointerHold::show() {
  const bool was_held = held_;
  asked_ = false;
  held_ = false;
  return was_held;
}

bool PointerHold::enter() {
  on_window_ = true;
  return held_;
}

void PointerHold::leave() {
  on_window_ = false;
  held_ = false;
}

void PointerHold::focus_lost() {
  in_use_ = false;
  held_ = false;
}

void PointerHold::press() {
  // A press comes only with the pointer on the window.
  on_window_ = true;
  in_use_ = true;
  if (asked_) held_ = true;
}

}  // namespace platform
