// The game's random numbers: a 24-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr uint32_t kRandomStartState = 327680;

// The next number in [0, 1).
float generate_random();

// Mixes the high 32 bits of the seed into the generator's upper 16 state bits.
void seed_random(double seed);

// For tests and the reset: the 24-bit state itself.
uint32_t random_state();
void set_random_state(uint32_t state);

}  // namespace platform
