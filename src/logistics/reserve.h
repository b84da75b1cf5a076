// The reserve: units taken off the map and counted per kind, and activation back near a base.
#pragma once

namespace game {

// Command-bar button 12: a left click (bar_left) puts the acting unit into the reserve, else a
// right click (bar_right) clears both latches and activates a unit from it.
void handle_reserve_button();

// Takes the acting unit off the map into its empire's reserve when an own army on the map and
// not carried, or an own city, lies within 16 pixels of (acting_x, acting_y); a human empire
// hears and reads " RESERVED " first. Units riding it go with it; a carrier it rides is
// unloaded. acting_guard 1 then ends its move. Without support " Can't, NO ARMY or CITY ", and
// nothing changes.
void put_in_reserve();

// Brings one unit of a chosen kind (preset_reserve_kind, or a kind button of the command bar)
// out of acting_empire's reserve onto land or sea near a random own city, then redraws the map
// and the unit panel. Refuses with "FULL Force NOW" over the logistics limit (the exact product
// of items_per_city and cities_held) or with no free unit number, " NO Reserves" with none of
// the kind in reserve, "NO BASES?" with no own city or no spot near it. Leaves bar_choice -1.
void activate_reserve();

}  // namespace game
