// Putting units and cities where a test wants them, and clicking the player's pointer on them.
#include "support/placers.h"

#include "state/game_state.h"

namespace testing_support {

void place_unit(int empire, int kind, int number, float x, float y, Aboard carrier, float load,
                float fuel) {
  namespace field = game::unit_field;
  const auto set = [&](int f, float value) { game::units(empire, kind, number, f) = value; };
  set(field::x, x);
  set(field::y, y);
  set(field::start_x, x);
  set(field::start_y, y);
  set(field::load, load);
  set(field::fuel, fuel);
  set(field::carrier_kind, static_cast<float>(carrier.kind));
  set(field::carrier_number, static_cast<float>(carrier.number));
}

void place_city(int city, int owner, float x, float y, int order_kind) {
  namespace field = game::city_field;
  game::cities(city, field::owner) = static_cast<float>(owner);
  game::cities(city, field::x) = x;
  game::cities(city, field::y) = y;
  game::cities(city, field::order_kind) = static_cast<float>(order_kind);
  game::cities(city, field::required) = order_kind > 0 ? game::kind_cost(order_kind) : 0;
  game::cities(city, field::progress) = 0;
}

void click_point(platform::HeadlessDevice& device, double at, int x, int y, Mouse button) {
  device.mouse_move_at(at, x, y);
  device.click_at(at + 0.010, static_cast<int>(button));
}

void click_city(platform::HeadlessDevice& device, double at, int city, Mouse button) {
  click_point(device, at, static_cast<int>(game::cities(city, game::city_field::x)),
              static_cast<int>(game::cities(city, game::city_field::y)), button);
}

void click_unit(platform::HeadlessDevice& device, double at, int empire, int kind, int number,
                Mouse button) {
  click_point(device, at, static_cast<int>(game::units(empire, kind, number, game::unit_field::x)),
              static_cast<int>(game::units(empire, kind, number, game::unit_field::y)), button);
}

// The bar's buttons are 128 pixels wide, five to a row, in rows 16 pixels high from y 432.
void click_bar_button(platform::HeadlessDevice& device, double at, int n, Mouse button) {
  click_point(device, at, 128 * (n % 5) + 64, 432 + 16 * (n / 5) + 8, button);
}

}  // namespace testing_support
