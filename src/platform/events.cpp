// The statement boundary: pause, close, frame requests and errors meet the game thread here.
#include "platform/events.h"

#include "platform/device.h"
#include "platform/presentation.h"
#include "platform/timing.h"

namespace platform {

void dispatch_pending_error();  // errors.cpp

namespace {
std::atomic<bool> g_closing{false};
std::atomic<bool> g_paused{false};
std::atomic<GameWaker> g_waker{nullptr};

// The pause holds the game until a key ends it or the program closes.
bool pause_over() {
  return !g_paused.load() || g_closing.load();
}

// The pause's nap also ends for a frame the presentation wants, which the loop then serves.
bool pause_nap_over() {
  return pause_over() || changed_frame_wanted();
}

// Each nap of the pause looks again after this long at the latest.
constexpr double kPauseNap = 1.0;
}  // namespace

void set_game_waker(GameWaker wake) {
  g_waker.store(wake);
}

bool game_can_be_woken() {
  return g_waker.load(std::memory_order_acquire) != nullptr;
}

void wake_game() {
  if (GameWaker wake = g_waker.load(std::memory_order_acquire)) wake();
}

void mark_pending(uint32_t bits) {
  const uint32_t before = g_pending.fetch_or(bits, std::memory_order_release);
  // A frame asked for again and again wakes the game once, not on every pass.
  if ((before & bits) != bits) wake_game();
}

void request_close() {
  g_closing.store(true);
  mark_pending(kPendingClose);
}

bool exit_ready() {
  return g_closing.load();
}

void leave_if_closing() {
  if (g_closing.load()) throw ProgramExit{0};
}

void request_pause() {
  g_paused.store(true);
  mark_pending(kPendingPause);
}

bool paused() {
  return g_paused.load();
}

bool offer_key_to_pause() {
  bool was = true;
  return !g_paused.compare_exchange_strong(was, false);
}

void end_program() {
  throw ProgramExit{0};
}

void reset_event_state() {
  g_closing.store(false);
  g_paused.store(false);
  g_pending.store(0);
}

void handle_pending_events_slow() {
  uint32_t bits = g_pending.load(std::memory_order_acquire);
  serve_frame_request();
  if (bits & kPendingPause) {
    g_pending.fetch_and(~uint32_t{kPendingPause});
    set_game_waiting_for_player(true);
    while (!pause_over()) {
      device().poll();
      device().waiting("pause");
      // The picture as the pause found it, for a presentation that waits for window events.
      offer_changed_picture();
      if (!pause_nap_over()) device().nap(kPauseNap, &pause_nap_over);
      serve_frame_request();
    }
    set_game_waiting_for_player(false);
  }
  leave_if_closing();
  if (bits & kPendingError) {
    g_pending.fetch_and(~uint32_t{kPendingError});
    dispatch_pending_error();
  }
}

}  // namespace platform
