// The target offer after a step, the attack on an offered target, the bombers' bomb check and
// the strike on guarded units that ends every offer.
#pragma once

namespace game {

// Offers the acting unit's targets, rows 1 upward of `targets` up to the first row of negative
// kind (at most 20 rows), one at a time: the " Targeted " line, then the attack prompt until it
// is answered. A human's right button passes the row, a left click attacks it; a computer
// empire attacks every row. The end of the list strikes the guarded units in reach and shows
// " No more targets".
void choose_targets();

// One attack of the acting unit on row `tgt` of `targets`: the bomb check for bombers, the
// fireball, the luck-weighted roll and its outcome (the miss report, an army's capture of a
// city, or the target's destruction). Leaves `tgt` and `targets` as they were.
void attack_target();

// Whether a fighter-bomber or bomber may attack the victim, in carry_result (1 go, 0 refused):
// aircraft are attacked without a bomb, a guarded ICBM and a neutral city are refused, and any
// other victim costs one bomb ("NO BOMBS" when there is none).
void check_bombs();

// Destroys, without a roll, every guarded unit of another empire in reach of the aim point whose
// kind armies may not attack, crediting each to the acting unit.
void strike_guarded_units();

}  // namespace game
