// The game's one way to pause: a number of delay units at the current game speed.
#pragma once

#include <source_location>

#include "platform/numeric.h"

namespace game {

// Waits `units` x `delay_unit` seconds. The product is kept inside the range that the platform's
// delay accepts (a negative or NaN product waits not at all), so no game speed the player sets
// with "f" and "s" or types in the dialog can raise an error.
void wait_delay_units(platform::Real units,
                      std::source_location loc = std::source_location::current());

// True when a pause of `units` delay units waits no whole millisecond at the current game speed
// (a speed of 0 among them): a loop whose passes pause no longer than that would keep a core
// busy, and must nap for the player between passes instead.
bool pause_is_empty(platform::Real units);

}  // namespace game
