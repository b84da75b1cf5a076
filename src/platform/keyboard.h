// The keyboard ring: keys typed by the player, waiting for the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/numeric.h"

namespace platform {

inline constexpr int kKeyRingSize = 15;

// A key as the game reads it: one byte, or a zero byte then the PC scan code.
inline uint16_t plain_key(uint8_t byte) {
  return byte;
}
inline uint16_t scan_key(uint8_t scan) {
  return static_cast<uint16_t>(0x100u | scan);
}
std::string key_string(uint16_t key);

// PC scan codes of the keys the game and its tests name.
enum ScanCode : uint8_t {
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanInsert = 82,
  kScanDelete = 83,
};

// --- Producer side (the device's event thread).

// A key press that gives a key: a pause in force swallows it; otherwise it counts as a press
// and enters the ring unless the ring is full.
void push_key(uint16_t key);
// A modifier or lock key pressed alone: ends a key wait, never enters the ring.
void push_modifier_press();
// Every key press so far (ring full or not), modifiers included.
uint64_t key_presses();

// The player's own key repeat: the key pressed last repeats while it is held and the window
// has the focus, first after 500 ms, then every 30 ms, each repeat entering the ring as a key.
class KeyRepeat {
 public:
  static constexpr double kFirstDelayMs = 500;
  static constexpr double kIntervalMs = 30;

  // `id` names the physical key (its release must name it too); `key` is what it types. The
  // times are when the key went down or up, which may lie before the event is taken: the key
  // held until then repeats up to that moment and never after it.
  void press(int id, uint16_t key, double at_ms);
  void release(int id, double at_ms);
  void release_all(double at_ms);
  // Pushes the repeats that are due by `now_ms`.
  void tick(double now_ms, bool focus);
  // A key is held and repeats: its owner must tick on time.
  bool held() const { return held_; }

 private:
  // The repeats due before `until_ms` (or at it, with `inclusive`).
  void catch_up(double until_ms, bool inclusive);

  bool held_ = false;
  int id_ = 0;
  uint16_t key_ = 0;
  double next_ms_ = 0;
};

// --- Game thread.

// One key without waiting, "" when none (or while an error is pending, when no key is taken).
// Each call first gives the rest of the game thread's time slice to the other threads.
std::string read_key();
// True when a key is waiting (nothing taken).
bool key_waiting();

// Waits until a key is pressed after the call, or the seconds have passed; the key stays in the
// ring. A modifier alone also ends the wait. Does nothing while an error is pending.
void wait_key_or_seconds();
void wait_key_or_seconds(Real seconds);

// For the runtime's own waits: one key from the ring, with no boundary and no poll.
bool take_key(uint16_t& key);

void clear_keys();

}  // namespace platform
