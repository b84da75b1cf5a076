// Purchase orders: the kind of unit a city is to produce.
#pragma once

namespace game {

// Asks the acting empire which kind city po_city is to produce and records the order.
void order_city_production();

}  // namespace game
