// The window's keys as the game reads them: one byte, or a zero byte and the PC scan code.
#include "platform/sdl/pc_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace {

using platform::kNoPcKey;
using platform::pc_key;
using platform::plain_key;
using platform::scan_key;

TEST(PcKeys, KeysThatTypeNoCharacterGiveThePcCodes) {
  struct Case {
    SDL_Scancode code;
    uint16_t mod;
    uint16_t key;
  } cases[] = {
      {SDL_SCANCODE_UP, 0, scan_key(72)},          {SDL_SCANCODE_DOWN, 0, scan_key(80)},
      {SDL_SCANCODE_LEFT, 0, scan_key(75)},        {SDL_SCANCODE_RIGHT, 0, scan_key(77)},
      {SDL_SCANCODE_KP_8, 0, scan_key(72)},     // keypad with Num Lock off
      {SDL_SCANCODE_KP_8, KMOD_NUM, kNoPcKey},  // with it on, the digit comes as text
      {SDL_SCANCODE_DELETE, 0, scan_key(83)},      {SDL_SCANCODE_LEFT, KMOD_LCTRL, scan_key(115)},
      {SDL_SCANCODE_F1, 0, scan_key(59)},          {SDL_SCANCODE_F10, KMOD_LSHIFT, scan_key(93)},
      {SDL_SCANCODE_F1, KMOD_LALT, scan_key(104)}, {SDL_SCANCODE_F12, 0, scan_key(134)},
      {SDL_SCANCODE_ESCAPE, 0, plain_key(27)},     {SDL_SCANCODE_RETURN, 0, plain_key(13)},
      {SDL_SCANCODE_KP_ENTER, 0, plain_key(13)},   {SDL_SCANCODE_BACKSPACE, 0, plain_key(8)},
      {SDL_SCANCODE_TAB, 0, plain_key(9)},         {SDL_SCANCODE_TAB, KMOD_LSHIFT, scan_key(15)},
      {SDL_SCANCODE_G, KMOD_LCTRL, plain_key(7)},  {SDL_SCANCODE_X, KMOD_LALT, scan_key(45)},
      {SDL_SCANCODE_1, KMOD_LALT, scan_key(120)},  {SDL_SCANCODE_A, 0, kNoPcKey},
      {SDL_SCANCODE_A, KMOD_LSHIFT, kNoPcKey},     {SDL_SCANCODE_SPACE, 0, kNoPcKey},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pc_key(c.code, c.mod), c.key) << SDL_GetScancodeName(c.code) << " mod " << c.mod;
}

}  // namespace
