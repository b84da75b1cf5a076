// Waiting and the clock as the game sees them.
#pragma once

#include <cstdint>
#include <source_location>

#include "platform/numeric.h"

namespace platform {

inline constexpr double kTicksPerSecond = 18.2;

// Blocks the game thread for whole milliseconds (fraction dropped). Outside 0 to 2147483.647
// it records error 5 and does not wait; with an error pending it does nothing. A close ends the
// wait at once, and the program with it; a pause takes effect at the next boundary after it.
void delay_seconds(Real seconds, std::source_location loc = std::source_location::current());

// Seconds since midnight in steps of 1/18.2 s.
float read_clock();

// Milliseconds on the device's steady clock (cursor blinking, key repeat).
double milliseconds_now();

// Sleeps `seconds`, serving the frames the presentation asks for meanwhile; no boundary is
// taken, but a close ends the sleep and the program there and then.
void sleep_serving_frames(double seconds);

// Game thread, inside a nap: answers a frame request of the presentation there and then, and
// tells whether that handed over a changed picture. A request answered with the picture as it
// was tells the presentation that it may wait for window events.
bool changed_frame_wanted();

// Every key press and every mouse record the player has given so far.
uint64_t player_input_count();

// A wait for the player takes a boundary (a pause, an error) at least this often.
inline constexpr double kPlayerNap = 1.0;

// The one wait for the player. A wait notes player_input_count() before it looks for input,
// then naps here up to `seconds`, or less when the count has moved past `input_seen`, the
// program closes, or a frame of a changed picture is wanted; then serves that frame. A picture
// changed before the nap goes out first, so the presentation need not ask for it. The caller
// loops, looking at what woke it; no boundary is taken, so a pause or an error waits for the
// caller's next one.
void nap_serving_frames(double seconds, uint64_t input_seen);

}  // namespace platform
