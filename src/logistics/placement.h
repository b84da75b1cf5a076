// Where a new or activated unit first stands: the placement searches near a city.
#pragma once

namespace game {

// How a placement search ended: on a spot of the colour it wants, or with none in its reach.
enum class Spot {
  Found,
  None,
};

// Each search draws random candidates around its centre and probes their map colour until one
// fits. A square with the wanted colour in it is hit within a few hundred tries; after a
// thousand misses the search scans its square in a fixed order instead, so a city with no land
// or no sea near it cannot hold the game. Two random draws per try, the x draw first.

// A completed unit of a land or air kind: a land pixel of the drawing page (page 2) whole
// offsets of at most probe_dist (4, or 14 for an ICBM) from (acting_x, acting_y), into
// point_x and point_y.
Spot place_near_city_on_land();

// A completed sea unit: a sea pixel of the drawing page in a square centred on (acting_x,
// acting_y) whose side starts at placement_spread and grows by one with each miss; the spot
// keeps its fractions, into point_x and point_y. Out of tries, the whole viewport is scanned.
Spot place_near_city_at_sea();

// An activated unit of a land or air kind: land on page 3 from 3 below to 4 above (sel_dx,
// sel_dy) on each axis, unrounded, into sel_x and sel_y.
Spot place_near_base_on_land();

// An activated sea unit: sea on page 3 in a square centred on (sel_dx, sel_dy) whose side
// starts at 6 on every placement and grows by one with each miss, into sel_x and sel_y.
Spot place_near_base_at_sea();

}  // namespace game
