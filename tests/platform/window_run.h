// A window for the window device's tests, on SDL's dummy video driver unless a test names another.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/device.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"

namespace {

// Runs `game` on the game thread of a window on SDL's video driver `driver`; its exit status.
inline int run_in_window(const std::function<void(platform::SdlDevice&)>& game,
                         const char* driver = "dummy") {
  setenv("SDL_VIDEODRIVER", driver, 1);
  platform::reset_runtime();
  platform::SdlDevice device;
  if (!device.open()) {
    ADD_FAILURE() << "no window on the " << driver << " video driver";
    return -1;
  }
  platform::set_device(&device);
  const int status = device.run([&] { game(device); });
  platform::set_device(nullptr);
  platform::reset_runtime();
  return status;
}

}  // namespace
