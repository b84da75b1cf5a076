// A small world on the screen pages, as the map choice leaves them, for the map drawing tests.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "support/game_screen.h"

namespace testing_support {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

class MapTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    make_small_world();
    game::empire_color(0) = 2;
    game::max_unit_number = 10;
  }

  // The pixels of a page that differ from page 3's background, inside the map area.
  static PixelSet drawn(int page) {
    PixelSet out;
    for (int y = 1; y <= 350; ++y) {
      for (int x = 1; x <= 638; ++x) {
        if (pixel(page, x, y) != pixel(3, x, y)) out.insert({x, y});
      }
    }
    return out;
  }

  // The pixels of a page in one colour inside the map area.
  static PixelSet in_colour(int page, int colour) {
    PixelSet out;
    for (int y = 1; y <= 350; ++y) {
      for (int x = 1; x <= 638; ++x) {
        if (pixel(page, x, y) == colour) out.insert({x, y});
      }
    }
    return out;
  }
};

}  // namespace testing_support
