// The one interface between the runtime and the machine it runs on.
#include "platform/device.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace platform {

double steady_seconds() {
  using namespace std::chrono;
  // The clock's epoch is arbitrary, so only differences between two readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double local_time_of_day() {
  using namespace std::chrono;
  auto t = system_clock::now();
  std::time_t tt = system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&tt, &local);
  // The calendar fields hold whole seconds, so the fraction comes from the same reading:
  // 01:02:03.25 gives 3600 + 120 + 3 + 0.25 = 3723.25.
  double frac = duration<double>(t.time_since_epoch()).count();
  frac -= static_cast<double>(static_cast<long long>(frac));
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

namespace {

// Used before a device is installed: real time, boxes on standard error.
class PlainDevice final : public Device {
 public:
  double now() override { return steady_seconds(); }
  double time_of_day() override { return local_time_of_day(); }
  void sleep(double seconds) override {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  bool message_box(const std::string& caption, const std::string& text,
                   MessageBoxKind kind) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // Nobody is asked here, so a yes/no question counts as answered No.
    return kind == MessageBoxKind::Ok;
  }
};

Device* g_device = nullptr;

}  // namespace

Device& device() {
  // Built on the first call, so a device exists even before set_device has run.
  static PlainDevice plain;
  return g_device != nullptr ? *g_device : plain;
}

void set_device(Device* device) {
  // Only the pointer is kept: the caller owns the device and must outlive its use; null brings the
  // plain device back.
  g_device = device;
}

}  // namespace platform
