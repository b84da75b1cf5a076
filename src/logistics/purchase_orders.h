// Purchase orders: what a city builds, chosen on the command bar, and the mode that picks the
// city to order for.
#pragma once

namespace game {

// Sets the order of city `po_city` by a left press on one of the kind buttons 0 to 9 (0: no
// order); a change of kind books the progress made as lost. A computer empire takes an army at
// once. A removed city (x = 0) is given no order.
void order_city_production();

// The purchase-ordering mode (command-bar button 10): the acting empire's city nearest the
// pointer blinks and is named; a left click orders for it; a right press off the bar, or an
// empire with no city, ends the mode.
void select_po_city();

}  // namespace game
