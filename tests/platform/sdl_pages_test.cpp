// The window device takes the screen's visible page and its palette into the frames it shows (what
// the window shows of them, read back from an X server, is XWindow's
// ThePageTheGameDrawsAndItsPaletteAreWhatTheWindowShows).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/draw.h"
#include "platform/events.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/presentation.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/timing.h"

namespace {

using namespace platform;

TEST(SdlPages, TheVisiblePageAndItsPaletteReachTheFramesTheDeviceShows) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlDevice device;
  ASSERT_TRUE(device.open());
  set_device(&device);
  reset_runtime();
  Frame shown;
  bool found = false;
  const int status = device.run([&] {
    copy_page(0, 1);
    select_pages(1, 1);
    plot_pixel(10, 20, 5);
    set_palette_entry(5, 63);  // entry 5 shown as pure red
    // Automatic presentation asks for frames; each delay is a boundary that publishes one.
    for (int i = 0; i < 200 && !found; ++i) {
      delay_seconds(0.01);
      uint64_t seen = 0;
      found = take_frame(shown, seen) && shown.pixels[20 * kScreenWidth + 10] == 5;
    }
    request_close();
    for (;;) delay_seconds(0.01);
  });
  set_device(nullptr);
  reset_runtime();
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(found);
  EXPECT_EQ(shown.palette[5], 0xFF0000u);
}

}  // namespace
