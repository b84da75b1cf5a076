// Logistics routines that other subsystems call before the logistics work has built them.
#include "logistics/purchase_orders.h"

#include "state/game_state.h"

namespace game {

// Puts the city on armies, as a computer empire answers; the real order asks the player on the
// command bar.
void order_city_production() {
  cities(po_city, city_field::order_kind) = kind::army;
  cities(po_city, city_field::required) = kind_cost(kind::army);
}

}  // namespace game
