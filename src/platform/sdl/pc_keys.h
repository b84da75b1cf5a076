// The PC keyboard's key codes for the keys that type no character of their own.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

inline constexpr uint16_t kNoPcKey = 0xFFFF;

// The key for a press of `code` with the modifiers `mod`: one byte (Enter 13, Esc 27, Ctrl+A 1)
// or a scan code (Up 72, F1 59, Alt+X 45). kNoPcKey for a key whose character comes as text.
uint16_t pc_key(SDL_Scancode code, uint16_t mod);

// Shift, Ctrl, Alt and the lock keys: they type nothing.
bool is_modifier_key(SDL_Scancode code);

}  // namespace platform
