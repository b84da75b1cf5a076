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

}  // namespace game
