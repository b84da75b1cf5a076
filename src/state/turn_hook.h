// A hook that tests set to look at the game at the start and at the end of each empire's turn.
#pragma once

#include <functional>

namespace game {

enum class TurnMoment { Start, End };

// Runs on the game thread at the start and at the end of every empire's turn when set; the game
// itself never sets it. Not part of the game's state, so the reset leaves it alone.
inline std::function<void(TurnMoment)> empire_turn_hook;

}  // namespace game
