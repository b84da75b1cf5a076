// The target list: what the acting unit could attack from the aim point.
#pragma once

namespace game {

// Lists in `targets` the enemy units and cities within the acting kind's strike radius of
// (aim_x, aim_y) that it may attack, and counts them in spot_gain.
void build_target_list();

}  // namespace game
