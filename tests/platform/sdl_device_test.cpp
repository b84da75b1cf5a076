// The window device's two threads: frames flow while the game runs, and close ends it cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/events.h"
#include "platform/presentation.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/timing.h"
#include "window_run.h"

namespace {

std::atomic<int> g_frames_filled{0};

bool counting_source(platform::Frame& into) {
  into.pixels[0] = static_cast<uint8_t>(g_frames_filled.fetch_add(1));
  return true;
}

TEST(SdlDevice, PresentsWhileTheGameRunsAndCloseEndsItWithStatusZero) {
  const int status = run_in_window([](platform::SdlDevice&) {
    platform::set_frame_source(counting_source);
    // Wait in delays (each a boundary) until the presentation loop has asked for frames.
    for (int i = 0; i < 500 && g_frames_filled.load() < 3; ++i) platform::delay_seconds(0.01);
    platform::request_close();
    for (;;) platform::delay_seconds(0.01);  // the next boundary ends the game thread
  });
  EXPECT_EQ(status, 0);
  EXPECT_GE(g_frames_filled.load(), 3);
}

TEST(SdlDevice, EndProgramStatusReachesTheProcess) {
  const int status = run_in_window([](platform::SdlDevice&) { throw platform::ProgramExit{7}; });
  EXPECT_EQ(status, 7);
}

}  // namespace
