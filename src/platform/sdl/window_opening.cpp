// The guard over the window's opening, where the window system may fail or never answer.
#include "platform/sdl/window_opening.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <utility>

#include "platform/sdl/way_out.h"

namespace platform {

namespace {

// Set and cleared by the guard alone.
std::atomic<bool> g_window_opening{false};

// Ctrl+C or a TERM while the window opens ends the game as it would have before SDL took them.
void interrupted_while_opening(int signal_number) {
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

[[noreturn]] void crashed_while_opening(int) {
  if (!first_out()) leave_it_to_the_first_out();
  say("cannot start the display: the window system failed while the window opened\n");
  _exit(1);
}

}  // namespace

bool window_opening() {
  return g_window_opening.load();
}

WindowOpeningGuard::WindowOpeningGuard() {
  g_window_opening.store(true);
  struct sigaction crash {};
  crash.sa_handler = &crashed_while_opening;
  sigemptyset(&crash.sa_mask);
  sigaction(SIGSEGV, &crash, &segv_);
  sigaction(SIGBUS, &crash, &bus_);
  // A game started with Ctrl+C ignored (in the background of a script) keeps it ignored.
  struct sigaction interrupt {};
  interrupt.sa_handler = &interrupted_while_opening;
  sigemptyset(&interrupt.sa_mask);
  for (auto [number, kept] : {std::pair{SIGINT, &int_}, std::pair{SIGTERM, &term_}}) {
    sigaction(number, nullptr, kept);
    if (kept->sa_handler != SIG_IGN) sigaction(number, &interrupt, nullptr);
  }
}

WindowOpeningGuard::~WindowOpeningGuard() {
  if (watcher_.joinable()) {
    {
      std::lock_guard hold(watch_lock_);
      opened_ = true;
    }
    watch_wake_.notify_all();
    watcher_.join();
  }
  sigaction(SIGTERM, &term_, nullptr);
  sigaction(SIGINT, &int_, nullptr);
  sigaction(SIGBUS, &bus_, nullptr);
  sigaction(SIGSEGV, &segv_, nullptr);
  g_window_opening.store(false);
}

void WindowOpeningGuard::watch(std::function<bool()> answers, const char* why) {
  if (watcher_.joinable()) return;
  watcher_ = std::thread([this, answers = std::move(answers), why] {
    constexpr auto kLook = std::chrono::milliseconds(50);
    std::unique_lock hold(watch_lock_);
    while (!watch_wake_.wait_for(hold, kLook, [this] { return opened_; }))
      if (!answers()) leave_for_lost_display(why);
  });
}

}  // namespace platform
