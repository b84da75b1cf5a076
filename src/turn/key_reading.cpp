// Reading one key into key_text and key_code, with or without waiting for it.
#include "platform/device.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "state/input_state.h"
#include "turn/keys.h"

namespace game {

namespace {

// The code of a key's last byte: the character, or the scan code after a zero byte.
void take_key_code() {
  key_code = static_cast<float>(static_cast<unsigned char>(key_text.back()));
}

}  // namespace

void poll_key() {
  key_code = 0;
  key_text = platform::read_key();
  if (key_text.empty()) return;
  take_key_code();
}

void wait_key() {
  for (;;) {
    platform::handle_pending_events();
    const uint64_t seen = platform::player_input_count();
    key_code = 0;
    key_text = platform::read_key();
    if (!key_text.empty()) break;
    platform::device().waiting("a key");
    platform::nap_serving_frames(platform::kPlayerNap, seen);
  }
  take_key_code();
}

}  // namespace game
