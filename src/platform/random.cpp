// The game's random numbers: a 24-bit linear congruential generator.
#include "platform/random.h"

#include <cstring>

namespace platform {

namespace {
uint32_t g_state = kRandomStartState;
}

float generate_random() {
  g_state = static_cast<uint32_t>((uint64_t{g_state} * 16598013u + 12820163u) & 0xFFFFFFu);
  // The state stays below 2^24, which a float holds exactly, so even 16777215 gives a result under
  // 1.
  return static_cast<float>(g_state) / 16777216.0f;
}

void seed_random(double seed) {
  uint64_t bits;
  std::memcpy(&bits, &seed, sizeof bits);
  uint32_t h = static_cast<uint32_t>(bits >> 32);
  uint32_t mixed = h ^ (h >> 16);
  // The old low byte survives, so a seed alone doesn't fix the sequence: 1.0 after state 327680
  // gives 0x3FF000.
  g_state = (mixed & 0xFFFFu) * 256u + (g_state & 0xFFu);
}

uint32_t random_state() {
  return g_state;
}
void set_random_state(uint32_t state) {
  g_state = state & 0xFFFFFFu;
}

}  // namespace platform
