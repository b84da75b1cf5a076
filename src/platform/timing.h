// Waiting and the clock as the game sees them.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/numeric.h"

namespace platform {

inline constexpr double kTicksPerSecond = 18.2;

// Blocks the game thread for whole milliseconds (fraction dropped). Outside 0 to 2147483.647
// it records error 5 and does not wait; with an error pending it does nothing. The wait is
// never cut short: pause and close take effect at the next boundary after it.
void delay_seconds(Real seconds, std::source_location loc = std::source_location::current());

// Seconds since midnight in steps of 1/18.2 s.
float read_clock();

// Milliseconds on the device's steady clock (cursor blinking, key repeat).
double milliseconds_now();

// Sleeps `seconds` in short slices, keeping frames flowing; no boundary is taken.
void sleep_serving_frames(double seconds);

// A wait for the player's next key: naps up to `seconds`, or less when key_presses() is past
// `presses_seen` (the count the caller last looked at), the program closes, or a frame of a
// changed picture is wanted; then serves that frame. The caller loops, looking at what woke
// it; no boundary is taken, so a pause or an error waits for the caller's next one.
void nap_serving_frames(double seconds, uint64_t presses_seen);

}  // namespace platform
