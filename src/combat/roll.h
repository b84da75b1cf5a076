// The luck-weighted roll that every fight of the game makes.
#pragma once

namespace game {

// One roll: score = (base - balance x luck_scale x luck_compensation + kills) x r, worked in
// extended precision in that order, rounded to the nearest whole number (ties to even) and
// integer-divided by `divisor`, the quotient truncated toward zero. A quotient of 1 or more is a
// hit (1); anything less is a miss (0), so a high balance can only lower the odds, never turn
// a low score into a hit. `r` is the roll's one draw of generate_random, taken by the caller
// before anything else of the roll is read. Each caller moves the luck by its own stake.
float roll_hit(float base, float balance, float kills, int divisor, float r);

// Moves the roll's luck between the two empires by `stake`: on a miss the target empire gains
// it from the shooting one, on a hit it pays 100 less the stake to it (hit is 0 or 1). The
// target's balance is stored first; the sum of the two stays as it was.
void move_luck(float shooter, float target, float stake);

}  // namespace game
