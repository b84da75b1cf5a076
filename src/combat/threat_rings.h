// Threat rings: the enemies that could reach the aim point and attack the acting kind.
#pragma once

namespace game {

// Counts in threat_count, and on a human empire's turn draws, a ring around every enemy unit
// and foreign city that threatens the acting kind at (aim_x, aim_y). Leaves page 0 selected.
void draw_threat_rings();

}  // namespace game
