// The target offer after a step and the attacks on the targets taken.
#pragma once

namespace game {

// Offers the acting unit's targets, rows 1 upward of `targets`, one at a time, and attacks the
// ones taken; the end of the list strikes the guarded units in reach.
void choose_targets();

}  // namespace game
