// A window on SDL's dummy video driver for the window device's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/device.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"

namespace {

// Runs `game` on the game thread of a window on SDL's dummy video driver; its exit status.
inline int run_in_window(const std::function<void(platform::SdlDevice&)>& game) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::reset_runtime();
  platform::SdlDevice device;
  if (!device.open()) {
    ADD_FAILURE() << "no window on the dummy video driver";
    return -1;
  }
  platform::set_device(&device);
  const int status = device.run([&] { game(device); });
  platform::set_device(nullptr);
  platform::reset_runtime();
  return status;
}

}  // namespace
