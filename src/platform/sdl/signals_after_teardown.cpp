// Ctrl+C and TERM after the window's teardown: the process ends at once with the game's status.
#include "platform/sdl/signals_after_teardown.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace platform {

namespace {

std::atomic<int> g_final_status{0};

[[noreturn]] void leave_with_the_final_status(int) {
  _exit(g_final_status.load());
}

}  // namespace

void leave_at_once_on_signals(int status) {
  g_final_status.store(status);
  struct sigaction leave {};
  leave.sa_handler = &leave_with_the_final_status;
  sigfillset(&leave.sa_mask);
  for (const int number : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    if (now.sa_handler != SIG_IGN) sigaction(number, &leave, nullptr);
  }
}

}  // namespace platform
