// Waiting and the clock as the game sees them.
#include "platform/timing.h"

#include <cmath>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/presentation.h"

namespace platform {

namespace {

// A pause runs its length; a frame asked for meanwhile is served on the way, and a close ends it.
bool pause_interrupted() {
  return (g_pending.load(std::memory_order_acquire) & (kPendingFrame | kPendingClose)) != 0;
}

}  // namespace

void sleep_serving_frames(double seconds) {
  Device& dev = device();
  const double end = dev.now() + seconds;
  for (;;) {
    leave_if_closing();
    const double left = end - dev.now();
    if (left <= 0) break;
    offer_changed_picture();
    dev.nap(left, &pause_interrupted);
    serve_frame_request();
  }
}

uint64_t player_input_count() {
  return key_presses() + mouse_records();
}

bool changed_frame_wanted() {
  if (!(g_pending.load(std::memory_order_acquire) & kPendingFrame)) return false;
  g_pending.fetch_and(~uint32_t{kPendingFrame});
  // Drawn on since the last frame is not yet changed: a pass that drew the same picture again
  // must not wake the game for every frame asked for.
  return visible_picture_changed() && publish_frame();
}

namespace {

uint64_t g_input_seen = 0;

// A pause or an error waits for the caller's next boundary; only these end a nap early.
bool game_needed() {
  if (g_pending.load(std::memory_order_acquire) & kPendingClose) return true;
  if (changed_frame_wanted()) return true;
  return player_input_count() != g_input_seen;
}

}  // namespace

void nap_serving_frames(double seconds, uint64_t input_seen) {
  g_input_seen = input_seen;
  set_game_waiting_for_player(true);
  offer_changed_picture();
  if (!game_needed()) device().nap(seconds, &game_needed);
  set_game_waiting_for_player(false);
  serve_frame_request();
}

void delay_seconds(Real seconds, std::source_location loc) {
  // An error raised while the argument was worked out skips the wait.
  const bool skip = pending_error_code() != 0;
  handle_pending_events();
  if (skip) return;
  if (!(seconds >= 0 && seconds <= 2147483.647L)) {
    raise_error(5, loc);
    return;
  }
  const long long ms = static_cast<long long>(seconds * 1000.0L);
  if (ms <= 0) return;
  sleep_serving_frames(static_cast<double>(ms) / 1000.0);
}

float read_clock() {
  handle_pending_events();
  device().poll();
  const double ticks = std::floor(device().time_of_day() * kTicksPerSecond);
  return static_cast<float>(ticks / kTicksPerSecond);
}

double milliseconds_now() {
  return device().now() * 1000.0;
}

}  // namespace platform
