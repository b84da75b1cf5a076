// The target list: what the acting unit could attack from its aim point.
#pragma once

namespace game {

// Lists in targets, from row 1, the enemy units and foreign cities the acting unit may attack
// within its strike radius of (aim_x, aim_y); tgt is the next free row, spot_gain their number.
void build_target_list();

}  // namespace game
