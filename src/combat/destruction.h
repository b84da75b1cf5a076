// What follows a combat roll: the animation, a destroyed unit or city taken off the board, a
// miss reported, a city captured, and the luck pool shared at the start of each empire's turn.
#pragma once

namespace game {

// Set all thirteen fields of the acting, the victim or the probe unit's record to 0, which
// empties the slot. Nothing else changes, the loaded copies of the record included.
void clear_acting_unit();
void clear_victim_unit();
void clear_probe_unit();

// The destruction of the unit or city named by the victim triple, credited to the acting unit:
// its kills and its empire's hits rise by 1, the fireball sounds, " DESTROYED " names the loss
// in the losing empire's colour, and remove_destroyed takes it off the board.
void destroy_target();

// Takes the unit or city of the victim triple off the board and books its value to the
// losing empire. A city turns neutral without an order; a unit is cleared with every army,
// fighter and fighter-bomber aboard it and priced with its cargo. Ends with the map redrawn
// (which leaves the victim triple past the last unit) and the probe triple as the caller had it.
void remove_destroyed();

// One exchange of fire at (anim_x, anim_y) on the drawing page: twenty rings in the shooter's
// colour (anim_attacker), and on a hit a burst of 101 rays in the colour of anim_victim, shorter
// when victim_kind is 0 (a city). A shot at a human or neutral empire sets the game speed back
// to human_delay. The caller sets victim_kind to the kind it fires at.
void animate_combat();

// " m i s s e d " with the victim's empire and kind names; then hit is 0 and the shot's rings
// are shown once more.
void report_miss();

// The acting army takes city targets(tgt, 2) from victim_empire: the kill is credited, the
// former owner loses the city's progress, the city changes hands without an order, the capture
// is announced and the new owner places its purchase order.
void capture_city();

// At the start of acting_empire's turn: the pool (luck_balance(0)) goes in equal shares to the
// empires present (holding units or cities when last counted), and so does the acting empire's
// own balance when it is not present itself.
void share_luck_pool();

}  // namespace game
