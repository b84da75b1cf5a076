// The game's one way to pause: a number of delay units at the current game speed.
#include "state/game_delay.h"

#include "platform/timing.h"
#include "state/empires.h"

namespace game {

void wait_delay_units(platform::Real units, std::source_location loc) {
  constexpr platform::Real kLongest = 2147483.647L;
  platform::Real seconds = units * static_cast<platform::Real>(delay_unit);
  if (!(seconds > 0)) seconds = 0;
  if (seconds > kLongest) seconds = kLongest;
  platform::delay_seconds(seconds, loc);
}

}  // namespace game
