// A window for the window device's tests, on SDL's dummy video driver unless a test names another.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "platform/device.h"
#include "platform/runtime.h"
#include "platform/sdl/end_bound.h"
#include "platform/sdl/sdl_device.h"

namespace {

// The end's bound of a test whose subject is not the bound: on a loaded machine a teardown that
// answers may be starved of the processor well past the game's own bound, which would then end the
// test program as a display that did not answer.
constexpr std::chrono::seconds kStarvedTeardownBound{60};

// Runs `game` on the game thread of a window on SDL's video driver `driver`; its exit status. The
// device's end bound is `end_bound`, the game's own unless the test gives another.
inline int run_in_window(const std::function<void(platform::SdlDevice&)>& game,
                         const char* driver = "dummy",
                         std::chrono::milliseconds end_bound = platform::EndBound::kBound) {
  setenv("SDL_VIDEODRIVER", driver, 1);
  platform::reset_runtime();
  platform::SdlDevice device(end_bound);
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
