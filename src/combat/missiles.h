// Missiles: the boomer's shot at a city, the ICBM's flight to a clicked target, and the
// warhead blast that strikes everything near its point.
#pragma once

namespace game {

// At the end of a boomer's move: fires at the nearest city of another, non-neutral empire within
// missile range (" No BM targets" when there is none). The missile may be shot down by fighters
// at its target; one that comes through detonates there, its kills credited to the boomer.
void fire_boomer_missile();

// One move of the acting ICBM: passes over an empty slot or a missile on guard, asks for a
// target when the missile has no course, flies one step toward it, and within range of the
// target faces interception and detonates.
void fly_icbm();

// Waits for the player's left click and makes it the acting ICBM's target, with a step of half
// the distance to it.
void choose_icbm_target();

// The blast at (goal_x, goal_y): the flash, the sound, a pause, then one attack on every city of
// another, non-neutral empire and every unit of another empire within 16 pixels.
void detonate_warhead();

// One blast attack on the city or unit that the probe triple names.
void resolve_attack();

}  // namespace game
