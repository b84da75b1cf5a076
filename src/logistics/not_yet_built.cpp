// Logistics routines that other subsystems call before the logistics work has built them.
#include "logistics/production.h"

namespace game {

// The production turn will advance the orders and place the new units; until then no city
// produces anything.
void produce_for_empire() {}

}  // namespace game
