// Aiming a step: the aim point from the unit's position and velocity, and the path to it.
#pragma once

namespace game {

// aim := the acting unit's position plus the velocity, folded by the world's wrap-around; the
// path to it checked and the aim marked on page 0.
void set_aim_point();

}  // namespace game
