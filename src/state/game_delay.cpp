// The game's one way to pause: a number of delay units at the current game speed.
#include "state/game_delay.h"

#include "platform/timing.h"
#include "state/empires.h"

namespace game {

namespace {

platform::Real pause_seconds(platform::Real units) {
  constexpr platform::Real kLongest = 2147483.647L;
  platform::Real seconds = units * static_cast<platform::Real>(delay_unit);
  if (!(seconds > 0)) seconds = 0;
  if (seconds > kLongest) seconds = kLongest;
  return seconds;
}

}  // namespace

void wait_delay_units(platform::Real units, std::source_location loc) {
  platform::delay_seconds(pause_seconds(units), loc);
}

// The platform's delay drops the fraction of a millisecond.
bool pause_is_empty(platform::Real units) {
  return static_cast<long long>(pause_seconds(units) * 1000.0L) <= 0;
}

}  // namespace game
