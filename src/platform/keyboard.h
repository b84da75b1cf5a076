// The keyboard ring: keys typed by the player, waiting for the game.
#pragma once

#include <cstdint>
#include <optional>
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
// A key repeats only for as long as it is known to have been held. A window system may hand on a
// key's events late, each on a later look at them than the one it was made before: a press and
// its release taken half a second apart say nothing of how long the key was down. So where the
// window system tells the moments a key went down and up (`made_ms`, on its own clock: only the
// span between them counts), the key repeats up to its release's moment; and a look at the events
// that finds the key still down (`tick`) shows it held at least from when its press was taken
// (`taken_ms`, on the clock of the looks) until that look.
class KeyRepeat {
 public:
  static constexpr double kFirstDelayMs = 500;
  static constexpr double kIntervalMs = 30;

  // `id` names the physical key (its release must name it too); `key` is what it types. A newer
  // key ends the repeat of the one held before, at the newer one's moment.
  void press(int id, uint16_t key, double taken_ms, std::optional<uint32_t> made_ms);
  void release(int id, std::optional<uint32_t> made_ms);
  void release_all(std::optional<uint32_t> made_ms);
  // A look at the events at `looked_ms` has found the key still down (the events it took
  // taken first): pushes the repeats that are due by then.
  void tick(double looked_ms, bool focus);
  // A key is held and repeats: its owner must tick on time.
  bool held() const { return held_; }

 private:
  // The key held goes up at `made_ms`; the repeats made while it was down come first.
  void end(std::optional<uint32_t> made_ms);
  // The repeats due once the key has been down for `held_ms` (or, with `inclusive`, at it).
  void type_due(double held_ms, bool inclusive);

  bool held_ = false;
  int id_ = 0;
  uint16_t key_ = 0;
  double taken_ms_ = 0;
  std::optional<uint32_t> made_ms_;
  // How long the key has been down when its next repeat is due.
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
