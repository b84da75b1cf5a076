// The keyboard ring: keys typed by the player, waiting for the game.
#include "platform/keyboard.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/timing.h"

namespace platform {

namespace {

// Single producer, single consumer; one slot stays empty to tell full from empty.
struct Ring {
  std::array<uint16_t, kKeyRingSize + 1> slots{};
  std::atomic<unsigned> head{0};  // next to read
  std::atomic<unsigned> tail{0};  // next to write
};

Ring g_ring;

// Every key press that reached the game (ring full or not): what a key wait watches.
std::atomic<uint64_t> g_presses{0};

}  // namespace

std::string key_string(uint16_t key) {
  if (key & 0x100u) return std::string{'\0', static_cast<char>(key & 0xFFu)};
  return std::string(1, static_cast<char>(key & 0xFFu));
}

void push_key(uint16_t key) {
  // The key that ends a pause wakes the game the pause holds.
  if (!offer_key_to_pause()) {
    wake_game();
    return;
  }
  const unsigned tail = g_ring.tail.load(std::memory_order_relaxed);
  const unsigned next = (tail + 1) % g_ring.slots.size();
  if (next != g_ring.head.load(std::memory_order_acquire)) {
    g_ring.slots[tail] = key;
    g_ring.tail.store(next, std::memory_order_release);
  }
  // Counted once the key is in the ring, so that a game woken by the count finds it there.
  g_presses.fetch_add(1, std::memory_order_release);
  wake_game();
}

void push_modifier_press() {
  // A modifier is half of a chord (Ctrl+Num Lock), so it leaves a pause alone.
  if (paused()) return;
  g_presses.fetch_add(1, std::memory_order_release);
  wake_game();
}

uint64_t key_presses() {
  return g_presses.load(std::memory_order_acquire);
}

void KeyRepeat::press(int id, uint16_t key, double taken_ms, std::optional<uint32_t> made_ms) {
  end(made_ms);
  held_ = true;
  id_ = id;
  key_ = key;
  taken_ms_ = taken_ms;
  made_ms_ = made_ms;
  next_ms_ = kFirstDelayMs;
}

void KeyRepeat::release(int id, std::optional<uint32_t> made_ms) {
  if (held_ && id == id_) end(made_ms);
}

void KeyRepeat::release_all(std::optional<uint32_t> made_ms) {
  end(made_ms);
}

void KeyRepeat::tick(double looked_ms, bool focus) {
  if (!held_) return;
  if (!focus) {
    held_ = false;
    return;
  }
  type_due(looked_ms - taken_ms_, true);
}

void KeyRepeat::end(std::optional<uint32_t> made_ms) {
  if (!held_) return;
  held_ = false;
  // Where a moment is not told, the key was down until the last look that found it so, whose
  // repeats are in; a moment before the press's is none of this key's.
  if (!made_ms || !made_ms_) return;
  const auto held_ms = static_cast<int32_t>(*made_ms - *made_ms_);
  if (held_ms > 0) type_due(held_ms, false);
}

void KeyRepeat::type_due(double held_ms, bool inclusive) {
  const auto due = [&] { return inclusive ? next_ms_ <= held_ms : next_ms_ < held_ms; };
  // A stalled event thread catches up by a few repeats, not by a burst that floods the ring.
  for (int n = 0; n < 4 && due(); ++n) {
    push_key(key_);
    next_ms_ += kIntervalMs;
  }
  if (due()) next_ms_ = held_ms + kIntervalMs;
}

bool take_key(uint16_t& key) {
  const unsigned head = g_ring.head.load(std::memory_order_relaxed);
  if (head == g_ring.tail.load(std::memory_order_acquire)) return false;
  key = g_ring.slots[head];
  g_ring.head.store((head + 1) % g_ring.slots.size(), std::memory_order_release);
  return true;
}

std::string read_key() {
  // The error belongs to the statement that called: the trap takes it when that ends.
  if (pending_error_code() != 0) return {};
  handle_pending_events();
  device().give_way();
  device().poll();
  uint16_t key = 0;
  if (!take_key(key)) return {};
  return key_string(key);
}

bool key_waiting() {
  device().poll();
  return g_ring.head.load(std::memory_order_relaxed) != g_ring.tail.load(std::memory_order_acquire);
}

namespace {

void wait_for_press(bool timed, double seconds) {
  if (pending_error_code() != 0) return;
  handle_pending_events();
  Device& dev = device();
  const uint64_t start = g_presses.load(std::memory_order_acquire);
  const double end = dev.now() + seconds;
  for (;;) {
    const uint64_t seen = player_input_count();
    dev.poll();
    if (g_presses.load(std::memory_order_acquire) != start) return;
    if (timed && dev.now() >= end) return;
    if (!timed) dev.waiting("a key");
    nap_serving_frames(std::min(kPlayerNap, timed ? std::max(0.0, end - dev.now()) : kPlayerNap),
                       seen);
    handle_pending_events();
  }
}

}  // namespace

void wait_key_or_seconds() {
  wait_for_press(false, 0);
}

void wait_key_or_seconds(Real seconds) {
  wait_for_press(true, seconds > 0 ? static_cast<double>(seconds) : 0.0);
}

void clear_keys() {
  g_ring.head.store(g_ring.tail.load());
}

}  // namespace platform
