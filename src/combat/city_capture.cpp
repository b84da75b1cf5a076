// An army's hit on a city: the city changes hands and its new owner orders its production.
#include "combat/destruction.h"
#include "display/map_redraw.h"
#include "display/messages.h"
#include "logistics/purchase_orders.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kCapturedText = 30;  // " CAPTURED "
constexpr float kCaptureCode = 3.005f;

}  // namespace

void capture_city() {
  units(acting_empire, acting_kind, acting_number, unit_field::kills) =
      units(acting_empire, acting_kind, acting_number, unit_field::kills) + 1;
  hits(acting_empire) = hits(acting_empire) + 1;
  const float city = targets(tgt, 2);
  // The former owner loses the turns invested in the city's order.
  losses(victim_empire) = losses(victim_empire) + cities(city, city_field::progress);
  po_city = city;
  cities(po_city, city_field::owner) = acting_empire;
  for (int field : {city_field::progress, city_field::required, city_field::order_kind})
    cities(po_city, field) = 0;
  // The announcement names the former owner, in the colour the target cycle left.
  message_text = empire_name(victim_empire) + kind_name(kind::city) + messages(kCapturedText);
  message_code = kCaptureCode;
  show_message_on_page0();
  redraw_map_display();
  order_city_production();
}

}  // namespace game
