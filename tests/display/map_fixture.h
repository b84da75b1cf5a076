// A small world on the screen pages, as the map choice leaves them, for the map drawing tests.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "support/game_test.h"

namespace testing_support {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// Sea everywhere but a land block at x 200..299, y 100..179; the map viewport (1, 1)-(638, 350)
// with its colour-2 frame on page 3, copied to pages 0 and 2; terrain read back from page 0.
class MapTest : public GameTest {
 protected:
  static constexpr int kLandLeft = 200, kLandTop = 100, kLandRight = 299, kLandBottom = 179;

  void SetUp() override {
    GameTest::SetUp();
    game::screen_image = platform::create_image(640, 480, 256);
    game::work_on_page3();
    platform::draw_line(0, 0, 639, 351, 2, platform::LineKind::Box);
    platform::set_viewport(1, 1, 638, 350, true);
    platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
    platform::draw_line(kLandLeft, kLandTop, kLandRight, kLandBottom, 8,
                        platform::LineKind::FilledBox);
    game::work_on_page0();
    platform::copy_page(3, 0);
    platform::copy_page(3, 2);
    for (int x = 0; x < 640; ++x) {
      for (int y = 0; y < 352; ++y)
        game::terrain(x, y) = static_cast<float>(platform::read_pixel(x, y));
    }
    game::empire_color(0) = 2;
    game::max_unit_number = 10;
  }

  static uint8_t pixel(int page, int x, int y) { return platform::screen_page(page).row(y)[x]; }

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
