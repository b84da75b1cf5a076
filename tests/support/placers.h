// Putting units and cities where a test wants them, and clicking the player's pointer on them.
#pragma once

#include "platform/headless/headless_device.h"

namespace testing_support {

// The carrier a unit rides on: none, or (kind, number) of its own empire.
struct Aboard {
  int kind = 0;
  int number = 0;
};

// A unit of any kind in slot (empire, kind, number) at (x, y), its move starting there, with
// the given load and fuel and aboard the given carrier.
void place_unit(int empire, int kind, int number, float x, float y, Aboard carrier = {},
                float load = 0, float fuel = 0);
// City `city` at (x, y), owned by `owner`, with `order_kind` on order (no order: 0).
void place_city(int city, int owner, float x, float y, int order_kind = 0);

// Puts `empire` to sea as production never would: two ships and two subs on open sea within
// 40 pixels of a city of its own and more than 16 from any, the spots nearest (toward_x,
// toward_y) first, and an army aboard the first ship (whose load counts it). They take the
// first free slots of their kinds and add their cost to the empire's forces. False, with
// nothing placed, when there are too few such spots or free slots.
bool give_fleet(int empire, float toward_x, float toward_y);

// The player's mouse buttons as the device numbers them.
enum class Mouse { Left = 1, Right = 2 };

// The pointer moves to the place at `at` and clicks there 10 ms later (press, and release 50 ms
// after that): a map point, a city, a unit where it stands, or command-bar button n (0 to 14).
void click_point(platform::HeadlessDevice& device, double at, int x, int y,
                 Mouse button = Mouse::Left);
void click_city(platform::HeadlessDevice& device, double at, int city, Mouse button = Mouse::Left);
void click_unit(platform::HeadlessDevice& device, double at, int empire, int kind, int number,
                Mouse button = Mouse::Left);
void click_bar_button(platform::HeadlessDevice& device, double at, int n,
                      Mouse button = Mouse::Left);

}  // namespace testing_support
