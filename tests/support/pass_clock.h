// The pace of a loop that waits for the player, on the test device's clock: the passes it makes
// through its named wait between two moments.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_device.h"

namespace testing_support {

class PassClock {
 public:
  // Counts the passes through the wait `what` from `from` to `to` seconds.
  PassClock(platform::HeadlessDevice& device, std::string what, double from, double to)
      : counts_(std::make_shared<Counts>()), from_(from), to_(to) {
    auto counts = counts_;
    device.at(from, [&device, what, counts] { counts->at_from = device.waits_in(what); });
    device.at(to, [&device, what, counts] { counts->at_to = device.waits_in(what); });
  }
  // Passes made in the span; -1 before the span is over.
  int passes() const { return counts_->at_to < 0 ? -1 : counts_->at_to - counts_->at_from; }
  // Seconds from one pass to the next, on average over the span.
  double seconds_per_pass() const { return (to_ - from_) / passes(); }

 private:
  struct Counts {
    int at_from = -1, at_to = -1;
  };
  std::shared_ptr<Counts> counts_;
  double from_, to_;
};

}  // namespace testing_support
