// Aircraft fuel: burning it, landing, and the transfer from a refueler bomber.
#pragma once

namespace game {

// The fuel-transfer offer at the end of a unit's turn; nothing while refueler_number is -1, the
// tank is full or the unit landed in this move.
void transfer_fuel();

}  // namespace game
