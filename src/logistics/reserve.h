// The reserve: units taken off the map beside their own armies and cities, and called up again.
#pragma once

namespace game {

// Takes the acting unit into its empire's reserve when an own army on the map and not aboard,
// or an own city, lies within 16 pixels; otherwise shows " Can't, NO ARMY or CITY ".
void put_in_reserve();
// Brings one unit of the kind in preset_reserve_kind (or one picked on the command bar) out
// of the acting empire's reserve onto the map near one of its cities.
void activate_reserve();

}  // namespace game
