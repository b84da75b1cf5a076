// The window device's two threads: frames flow while the game runs, and close ends it cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/events.h"
#include "platform/presentation.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/timing.h"

namespace {

std::atomic<int> g_frames_filled{0};

bool counting_source(platform::Frame& into) {
  into.pixels[0] = static_cast<uint8_t>(g_frames_filled.fetch_add(1));
  return true;
}

TEST(SdlDevice, PresentsWhileTheGameRunsAndCloseEndsItWithStatusZero) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::reset_runtime();
  platform::SdlDevice device;
  ASSERT_TRUE(device.open());
  platform::set_device(&device);
  platform::set_frame_source(counting_source);
  const int status = device.run([] {
    // Wait in delays (each a boundary) until the presentation loop has asked for frames.
    for (int i = 0; i < 500 && g_frames_filled.load() < 3; ++i) platform::delay_seconds(0.01);
    platform::request_close();
    for (;;) platform::delay_seconds(0.01);  // the next boundary ends the game thread
  });
  platform::set_frame_source(nullptr);
  platform::set_device(nullptr);
  platform::reset_runtime();
  EXPECT_EQ(status, 0);
  EXPECT_GE(g_frames_filled.load(), 3);
}

TEST(SdlDevice, EndProgramStatusReachesTheProcess) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::reset_runtime();
  platform::SdlDevice device;
  ASSERT_TRUE(device.open());
  platform::set_device(&device);
  const int status = device.run([] { throw platform::ProgramExit{7}; });
  platform::set_device(nullptr);
  EXPECT_EQ(status, 7);
}

}  // namespace
