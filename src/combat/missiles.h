// Missiles: the boomer's shot at a city.
#pragma once

namespace game {

// At the end of a boomer's move: fires at the nearest city of another, non-neutral empire within
// missile range.
void fire_boomer_missile();

}  // namespace game
