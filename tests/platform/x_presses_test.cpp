// An X press's server time, kept with the button SDL makes of it: what the window device judges a
// button by against the game's newest move of the pointer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// After the framework: Xlib's headers define names such as None and Bool as macros.
#include "platform/sdl/x/x_presses.h"

namespace {

using platform::MoveOrder;
using platform::PressTime;

// An X press as the server tells it: its X button (1 to 3, 4 to 7 a wheel's notch, 8 on the side
// buttons) and its time.
struct RawPress {
  unsigned int button;
  uint32_t time;
};

// A button SDL makes: its own number, and whether it is a touch's.
struct SdlButton {
  uint8_t button;
  bool touch = false;
};

struct Case {
  const char* what;
  std::vector<RawPress> raw;
  std::vector<SdlButton> buttons;  // taken in turn; the last one's time is checked
  uint32_t time;
};

constexpr uint32_t kNone = MoveOrder::kNoTime;

const Case kCases[] = {
    {"no press at all", {}, {{SDL_BUTTON_LEFT}}, kNone},
    {"a left press", {{1, 1000}}, {{SDL_BUTTON_LEFT}}, 1000},
    {"a right press", {{3, 1000}}, {{SDL_BUTTON_RIGHT}}, 1000},
    {"the first side button", {{8, 1000}}, {{SDL_BUTTON_X1}}, 1000},
    {"the second side button", {{9, 1000}}, {{SDL_BUTTON_X2}}, 1000},
    {"the newest of two presses", {{1, 900}, {1, 1000}}, {{SDL_BUTTON_LEFT}}, 1000},
    // A press SDL made no button of lends its time to no other button.
    {"a dropped press, then another button", {{1, 1000}}, {{SDL_BUTTON_RIGHT}}, kNone},
    {"spent by its button", {{1, 1000}}, {{SDL_BUTTON_LEFT}, {SDL_BUTTON_LEFT}}, kNone},
    {"a touch's button", {{1, 1000}}, {{SDL_BUTTON_LEFT, true}}, kNone},
    // SDL makes a wheel's notch of each of the X buttons 4 to 7, and no button; it numbers the X
    // buttons from 8 on from its X1, 4, so that each notch's number is a side button's too. Here
    // SDL dropped a side press, and then made a button of that number of no press of the server's.
    {"a notch up after a dropped side press", {{8, 1000}, {4, 1200}}, {{4}}, kNone},
    {"a notch down after a dropped side press", {{9, 1000}, {5, 1200}}, {{5}}, kNone},
    {"a notch left after a dropped side press", {{10, 1000}, {6, 1200}}, {{6}}, kNone},
    {"a notch right after a dropped side press", {{11, 1000}, {7, 1200}}, {{7}}, kNone},
    {"a side press after a notch", {{4, 1000}, {8, 1200}}, {{SDL_BUTTON_X1}}, 1200},
};

TEST(XPresses, APressTimeIsTheButtonsThatSdlMadeOfThePressAlone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PressTime presses;
    for (const RawPress& raw : c.raw) {
      XButtonEvent press{};
      press.type = ButtonPress;
      press.button = raw.button;
      press.time = raw.time;
      presses.pressed(press);
    }
    uint32_t time = kNone;
    for (const SdlButton& b : c.buttons) {
      SDL_MouseButtonEvent button{};
      button.type = SDL_MOUSEBUTTONDOWN;
      button.button = b.button;
      button.which = b.touch ? SDL_TOUCH_MOUSEID : 0;
      time = presses.spend(button);
    }
    EXPECT_EQ(time, c.time);
  }
}

}  // namespace
