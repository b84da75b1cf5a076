// Waiting and the clock as the game sees them.
#pragma once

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

}  // namespace platform
