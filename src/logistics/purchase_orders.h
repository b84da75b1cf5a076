// Purchase orders: choosing what the empire's cities build.
#pragma once

namespace game {

// The purchase-ordering mode: the player picks own cities with the pointer and sets their
// orders until a right click outside the command bar (at once when the empire has no city).
void select_po_city();

}  // namespace game
