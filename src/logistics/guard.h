// Guard orders: a unit that holds its place, and the activation that releases guarded units.
#pragma once

namespace game {

// The guard button (command-bar button 11). A right press (`bar_right` latched) sounds a note
// and opens the activation of guarded units; otherwise the acting unit is put on guard, unless
// it is an aircraft that cannot hold over the sea.
void set_guard();

// The activation of guarded units: pass after pass, the acting empire's guarded unit nearest
// the pointer blinks and a left click releases it; a right press outside the bar ends it.
void activate_guarded();

}  // namespace game
