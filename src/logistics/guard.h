// Guard: putting the acting unit on guard, and taking guarded units off guard.
#pragma once

namespace game {

// Command-bar button 11: a right click (bar_right) opens the guard activation; otherwise the
// acting unit goes on guard (its guard field and acting_guard 1, heading 0).
void set_guard();

// The guard activation: the player takes own units off guard with the pointer until a right
// click outside the command bar.
void activate_guarded();

}  // namespace game
