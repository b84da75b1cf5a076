// Threat rings: the enemies that could reach the aim point and attack the acting kind.
#pragma once

namespace game {

// Counts in threat_count, and on a human empire's turn draws, a ring around every enemy unit
// and foreign city that threatens the acting kind at (aim_x, aim_y). Leaves page 0 selected.
void draw_threat_rings();

// The same count at many aim points while nothing moves (the computer player's position
// search): the first notes who could threaten the acting kind at all, the second sets
// threat_count for the aim point as draw_threat_rings would count it, drawing nothing. Only
// valid until a unit, a city or the acting unit changes.
void prepare_threat_count();
void count_prepared_threats();

}  // namespace game
