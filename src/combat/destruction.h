// The end of a fight: the miss report, the capture of a city, the destruction and removal of a
// unit or city, and the combat animation.
#pragma once

namespace game {

// Credits the kill to the acting unit and its empire, reports it and removes the victim.
void destroy_target();
// Removes the victim (a unit with its cargo; a city turns neutral), books the loss and redraws
// the map.
void remove_destroyed();
// Clears every field of the acting unit's record.
void clear_acting_unit();
// The shot at (anim_x, anim_y): rings in the shooter's colour, rays for a hit.
void animate_combat();
// Reports a miss on the victim and replays the shot; leaves hit 0.
void report_miss();
// The acting army takes the city of row tgt of targets.
void capture_city();

}  // namespace game
