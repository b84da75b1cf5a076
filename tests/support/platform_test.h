// The fixture every test starts from: a fresh runtime on the headless device.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless/headless_device.h"
#include "platform/pages.h"

namespace testing_support {

class PlatformTest : public ::testing::Test {
 protected:
  platform::HeadlessDevice device;
};

// The same, with page 0 of the start-up screen read back pixel by pixel.
class PageTest : public PlatformTest {
 protected:
  static int at(int x, int y) { return platform::screen_page(0).pixels[y * 640 + x]; }
  static int count_of(int colour) {
    int n = 0;
    for (uint8_t p : platform::screen_page(0).pixels) n += p == colour;
    return n;
  }
};

}  // namespace testing_support
