// The reserve: taking units off the map into it, and bringing them back near a base.
#pragma once

namespace game {

// Command-bar button 12: a left click (bar_left) tries put_in_reserve; otherwise a right click
// (bar_right) clears both latches and runs activate_reserve.
void handle_reserve_button();

// Takes the acting unit off the map into the reserve (acting_guard 1) when an own army that
// is not carried, or an own city, lies within 16 pixels; otherwise refuses.
void put_in_reserve();

// Brings a unit of a kind the player picks out of the reserve, near an own city.
void activate_reserve();

}  // namespace game
