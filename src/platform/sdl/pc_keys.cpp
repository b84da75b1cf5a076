// The PC keyboard's key codes for the keys that type no character of their own.
#include "platform/sdl/pc_keys.h"

#include "platform/keyboard.h"

namespace platform {

namespace {

// Scan codes of the letter keys a to z, and of the top-row digits 1 to 0, for Alt chords.
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// A function key's code in each of its four forms: plain, Shift, Ctrl, Alt.
uint16_t function_key(int n, bool shift, bool ctrl, bool alt) {
  if (n <= 10) {
    const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : 59;
    return scan_key(static_cast<uint8_t>(base + n - 1));
  }
  const int base = alt ? 139 : ctrl ? 137 : shift ? 135 : 133;
  return scan_key(static_cast<uint8_t>(base + n - 11));
}

// The editing keys, with the Ctrl forms the PC gives them (0 where it gives none of its own).
struct EditKey {
  SDL_Scancode code;
  SDL_Scancode keypad;
  uint8_t plain, ctrl;
};
constexpr EditKey kEditKeys[] = {
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, kScanHome, 119},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, kScanUp, 141},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, kScanPageUp, 132},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, kScanLeft, 115},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, kScanRight, 116},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, kScanEnd, 117},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, kScanDown, 145},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, kScanPageDown, 118},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, kScanInsert, 146},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, kScanDelete, 147},
};

}  // namespace

bool is_modifier_key(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

uint16_t pc_key(SDL_Scancode code, uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  // Right Alt is AltGr on many layouts, where it types characters; only left Alt chords.
  const bool alt_chord = (mod & KMOD_LALT) != 0;
  const bool num_lock = (mod & KMOD_NUM) != 0;

  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
    return function_key(code - SDL_SCANCODE_F1 + 1, shift, ctrl, alt);
  if (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12)
    return function_key(code - SDL_SCANCODE_F11 + 11, shift, ctrl, alt);

  for (const EditKey& k : kEditKeys) {
    // The keypad types digits while Num Lock is on; those come as text.
    if (code == k.code || (code == k.keypad && !num_lock))
      return scan_key(ctrl && k.ctrl != 0 ? k.ctrl : k.plain);
  }
  if (code == SDL_SCANCODE_KP_5 && !num_lock) return kNoPcKey;

  switch (code) {
    case SDL_SCANCODE_ESCAPE:
      return plain_key(27);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return plain_key(ctrl ? 10 : 13);
    case SDL_SCANCODE_BACKSPACE:
      return plain_key(ctrl ? 127 : 8);
    case SDL_SCANCODE_TAB:
      return shift ? scan_key(15) : plain_key(9);
    default:
      break;
  }

  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    const int letter = code - SDL_SCANCODE_A;
    if (alt_chord) return scan_key(kLetterScan[letter]);
    if (ctrl && !alt) return plain_key(static_cast<uint8_t>(letter + 1));
    return kNoPcKey;
  }
  if (alt_chord && code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0)
    return scan_key(static_cast<uint8_t>(120 + (code - SDL_SCANCODE_1)));
  if (alt_chord && code == SDL_SCANCODE_MINUS) return scan_key(130);
  if (alt_chord && code == SDL_SCANCODE_EQUALS) return scan_key(131);
  if (ctrl && !alt) {
    if (code == SDL_SCANCODE_LEFTBRACKET) return plain_key(27);
    if (code == SDL_SCANCODE_BACKSLASH) return plain_key(28);
    if (code == SDL_SCANCODE_RIGHTBRACKET) return plain_key(29);
  }
  return kNoPcKey;
}

}  // namespace platform
