// The acting empire's holdings counted afresh from the city and unit tables.
#include "display/panels.h"
#include "state/game_state.h"

namespace game {

// Nothing keeps these counts current as cities and units change hands; every refresh of the
// unit panel counts them again, for the acting empire only.
void recount_holdings() {
  for (scan_index = 0; scan_index <= 30; ++scan_index) {
    owned_count(scan_index) = 0;
    order_count(scan_index) = 0;
  }
  reserve_count(acting_empire, kind::city) = 0;
  for (stats_empire = 0; stats_empire <= 10; ++stats_empire)
    for (scan_index = kind::city; scan_index <= kind::last_slot; ++scan_index)
      unit_count(stats_empire, scan_index) = 0;

  const float last_city = city_count;
  for (scan_index = 1; scan_index <= last_city; ++scan_index) {
    stats_empire = cities(scan_index, city_field::owner);
    panel_order_kind = cities(scan_index, city_field::order_kind);
    if (stats_empire != acting_empire) continue;
    owned_count(0) = owned_count(0) + 1;
    if (panel_order_kind > 0) {
      order_count(0) = order_count(0) + 1;
      order_count(panel_order_kind) = order_count(panel_order_kind) + 1;
    }
    // The city column of the reserve table holds no units; it carries the cities without an order.
    if (panel_order_kind == 0)
      reserve_count(acting_empire, kind::city) = reserve_count(acting_empire, kind::city) + 1;
  }
  cities_held(acting_empire) = owned_count(0);

  // Units on guard or aboard a carrier count too; an ICBM is no equipment.
  equipment_count(acting_empire) = 0;
  for (sel_kind_loop = kind::army; sel_kind_loop <= kind::last_slot; ++sel_kind_loop) {
    const float last_number = max_unit_number;
    for (sel_loop = 0; sel_loop <= last_number; ++sel_loop) {
      if (!(units(acting_empire, sel_kind_loop, sel_loop, unit_field::x) > 0)) continue;
      unit_count(acting_empire, sel_kind_loop) = unit_count(acting_empire, sel_kind_loop) + 1;
      if (counts_as_equipment(sel_kind_loop))
        equipment_count(acting_empire) = equipment_count(acting_empire) + 1;
    }
  }
}

}  // namespace game
