// Reading the player's keys into key_text and key_code.
#pragma once

namespace game {

// The next key from the ring without waiting: key_text as read_key gives it ("" for none) and
// key_code the code of its last byte (0 for none).
void poll_key();

// The same, but waits until a key comes.
void wait_key();

}  // namespace game
