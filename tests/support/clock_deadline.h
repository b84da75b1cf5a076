// A deadline on the test device's clock for loops that could spin: every read of the mouse or
// the keys moves the clock on, so a loop that never waits for the player still reaches the
// deadline, and the test fails there instead of hanging the suite.
#pragma once

#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/headless/headless_device.h"

namespace testing_support {

struct DeadlinePassed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// While it lives, the game's first look at its input from `seconds` on the device's clock on
// throws DeadlinePassed; once it is gone the deadline no longer counts.
class ClockDeadline {
 public:
  ClockDeadline(platform::HeadlessDevice& device, double seconds)
      : armed_(std::make_shared<bool>(true)) {
    device.at(seconds, [armed = armed_, seconds] {
      if (!*armed) return;
      std::ostringstream what;
      what << "still running at " << seconds << " s on the test clock";
      throw DeadlinePassed(what.str());
    });
  }
  ~ClockDeadline() { *armed_ = false; }
  ClockDeadline(const ClockDeadline&) = delete;
  ClockDeadline& operator=(const ClockDeadline&) = delete;

 private:
  std::shared_ptr<bool> armed_;
};

}  // namespace testing_support
