// Every wait for the player that reads the mouse, met with the records a moving hand queued while
// nothing read it (a pause, a tune, the computer's turns): a click made behind them is taken as
// soon as the reads reach it, not a pass, a blink or a nap for every hundred records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "combat/missiles.h"
#include "logistics/guard.h"
#include "logistics/human_player.h"
#include "logistics/purchase_orders.h"
#include "movement/fuel.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "setup/new_game.h"
#include "state/unit_loaders.h"
#include "support/clock_deadline.h"
#include "turn/order_loop.h"
#include "turn/unit_take_up.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using platform::kMouseLeft;
using platform::kMouseRight;

void move_to(int x, int y) {
  const platform::MouseEvent from = platform::newest_mouse_event();
  platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
}
void button(uint32_t bit, bool down) {
  const platform::MouseEvent at = platform::newest_mouse_event();
  platform::queue_mouse_button(bit, down, at.x, at.y);
}
void click(int x, int y, uint32_t bit) {
  move_to(x, y);
  button(bit, true);
  button(bit, false);
}
// The hand wandering over the map's lower right, away from every unit and city of the scenes.
void wander_over_the_map(int records) {
  for (int i = 0; i < records; ++i) move_to(420 + i % 100, 290 + i / 100 % 20);
}
// The hand wandering along the bar's first row, from the ARMY button to the fighter's.
void wander_along_the_bar(int records) {
  for (int i = 0; i < records; ++i) move_to(150 + i % 200, 440);
}

// Kind button 1, the army, on the bar's first row.
constexpr int kArmyButtonX = 64 + 128, kArmyButtonY = 440;
// A guarded army, a city of the acting empire, the hand-out's neutral city and the missile.
constexpr int kGuardedX = 250, kGuardedY = 140;
constexpr int kCity = 4, kCityX = 300, kCityY = 200;
constexpr int kIcbm = 2, kIcbmX = 100, kIcbmY = 100;

class QueuedRecordsTest : public turn_test::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    make_small_world();
    logistics_test::seat_human_player();
    empire_color(0) = 2;
    max_unit_number = 10;
  }
};

struct WaitCase {
  const char* name;
  // The wait named as it opens, where what came before its opening is dropped: the records come
  // after it. Otherwise they are queued before the wait begins.
  const char* opens;
  // Sets the scene; then queues the records, the click at their end among them.
  std::function<void()> scene;
  std::function<void(int records)> queue;
  std::function<void()> run;
  // What shows the click taken, while the wait goes on; none where the wait ends with it.
  std::function<bool()> taken;
  // The player's next input, made once the click is taken, that ends the wait.
  std::function<void()> then;
};

// When the click's effect first showed, on the test clock, looked for every 5 ms until the case
// is over.
struct Watch {
  std::optional<double> taken_at;
  bool over = false;
};

void watch_from(platform::HeadlessDevice& device, const std::shared_ptr<Watch>& watch,
                const WaitCase& c, double t, double until) {
  if (t > until) return;
  device.at(t, [&device, watch, &c, t, until] {
    if (watch->over || watch->taken_at) return;
    if (c.taken()) {
      watch->taken_at = t;
      if (c.then) c.then();
      return;
    }
    watch_from(device, watch, c, t + 0.005, until);
  });
}

TEST_F(QueuedRecordsTest, AClickBehindManyQueuedRecordsIsTakenWithinASecond) {
  int orders_opened = 0;
  const WaitCase cases[] = {
      {"the guard release", nullptr,
       [] {
         units(1, kind::army, 3, unit_field::x) = kGuardedX;
         units(1, kind::army, 3, unit_field::y) = kGuardedY;
         units(1, kind::army, 3, unit_field::guard) = 1;
       },
       [](int records) {
         wander_over_the_map(records);
         click(kGuardedX + 2, kGuardedY + 1, kMouseLeft);
       },
       [] { activate_guarded(); }, [] { return units(1, kind::army, 3, unit_field::guard) == 0; },
       [] { click(420, 300, kMouseRight); }},
      {"the purchase mode's city choice", nullptr,
       [&] {
         cities(kCity, city_field::owner) = 1;
         cities(kCity, city_field::x) = kCityX;
         cities(kCity, city_field::y) = kCityY;
         orders_opened = device.waits_in("the purchase order");
       },
       [](int records) {
         wander_over_the_map(records);
         click(kCityX + 2, kCityY + 1, kMouseLeft);
       },
       [] { select_po_city(); },
       [&] { return device.waits_in("the purchase order") > orders_opened; },
       [&] {
         // The kind choice's click, then a right click off the bar to end the mode.
         click(kArmyButtonX, kArmyButtonY, kMouseLeft);
         device.on_wait("the purchase-ordering mode", [] { click(420, 300, kMouseRight); });
       }},
      {"a captured city's kind choice", "the purchase order",
       [] {
         cities(kCity, city_field::owner) = 1;
         cities(kCity, city_field::x) = kCityX;
         cities(kCity, city_field::y) = kCityY;
         cities(kCity, city_field::order_kind) = 0;
         po_city = kCity;
       },
       [](int records) {
         wander_over_the_map(records);
         click(kArmyButtonX, kArmyButtonY, kMouseLeft);
       },
       [] {
         order_city_production();
         EXPECT_EQ(cities(kCity, city_field::order_kind), kind::army);
       },
       nullptr, nullptr},
      {"the bar's wait for the button's release", nullptr, [] { bar_choice = 1; },
       [](int records) {
         move_to(kArmyButtonX, kArmyButtonY);
         button(kMouseLeft, true);
         wander_along_the_bar(records);
         button(kMouseLeft, false);
       },
       [] { run_panel_button(); }, nullptr, nullptr},
      {"the take-up's wait for the buttons", nullptr,
       [] {
         acting_kind = kind::army;
         acting_number = 0;
       },
       [](int records) {
         button(kMouseRight, true);
         wander_over_the_map(records);
         button(kMouseRight, false);
       },
       [] {
         wait_for_buttons_up();
         EXPECT_EQ(mouse_right, 0);
       },
       nullptr, nullptr},
      {"the missile's target", nullptr,
       [] {
         units(1, kind::icbm, kIcbm, unit_field::x) = kIcbmX;
         units(1, kind::icbm, kIcbm, unit_field::y) = kIcbmY;
         acting_kind = kind::icbm;
         acting_number = kIcbm;
         load_acting_unit();
       },
       [](int records) {
         wander_over_the_map(records);
         click(kIcbmX + 3, kIcbmY + 4, kMouseLeft);
       },
       [] {
         choose_icbm_target();
         EXPECT_EQ(units(1, kind::icbm, kIcbm, unit_field::target_x), kIcbmX + 3);
       },
       nullptr, nullptr},
      {"the fuel transfer's answer", "the fuel transfer's answer",
       [] {
         units(1, kind::fighter, 3, unit_field::x) = 400;
         units(1, kind::fighter, 3, unit_field::y) = 60;
         units(1, kind::fighter, 3, unit_field::fuel) = 1;
         acting_kind = kind::fighter;
         acting_number = 3;
         load_acting_unit();
         acting_fuel = 1;
         landed = 0;
         units(1, kind::bomber, 4, unit_field::x) = 420;
         units(1, kind::bomber, 4, unit_field::y) = 60;
         units(1, kind::bomber, 4, unit_field::fuel) = 6;
         refueler_number = 4;
       },
       [](int records) {
         wander_over_the_map(records);
         click(420, 60, kMouseLeft);
       },
       [] { transfer_fuel(); }, [] { return acting_fuel == 2; },
       // Once the offer has seen the buttons up again: a right click declines the next unit.
       [&] { device.at(device.now() + 0.2, [] { click(420, 60, kMouseRight); }); }},
      {"the city hand-out", nullptr,
       [] {
         empire_count = 1;
         cities.fill(0);
         cities(kCity, city_field::x) = kCityX;
         cities(kCity, city_field::y) = kCityY;
       },
       [](int records) {
         wander_over_the_map(records);
         click(kCityX + 2, kCityY + 1, kMouseLeft);
       },
       [] { hand_out_cities(); }, [] { return cities(kCity, city_field::owner) == 1; },
       [] { platform::push_key(platform::plain_key(13)); }},
  };
  for (const WaitCase& c : cases) {
    for (const float delay : {0.0f, 1.0f}) {
      for (const int records : {500, 2000}) {
        SCOPED_TRACE(testing::Message()
                     << c.name << ", " << records << " records, at delay " << delay);
        platform::reset_mouse();
        in_bar = 0;
        button_held = 0;
        speed_mode = 0;
        acting_empire = 1;
        delay_unit = delay;
        c.scene();
        auto watch = std::make_shared<Watch>();
        std::optional<double> queued_at;
        const auto queue = [&] {
          queued_at = device.now();
          c.queue(records);
          if (c.taken) watch_from(device, watch, c, *queued_at, *queued_at + 30);
        };
        if (c.opens)
          device.on_wait(c.opens, queue);
        else
          queue();
        try {
          // A wait that takes a second for every hundred records is done with 2000 in some 20 s;
          // a run that would go on fails here instead of holding up the suite.
          const testing_support::ClockDeadline deadline(device, device.now() + 40);
          c.run();
        } catch (const testing_support::DeadlinePassed& e) {
          ADD_FAILURE() << e.what();
        }
        watch->over = true;
        if (!c.taken && !watch->taken_at) watch->taken_at = device.now();
        if (!queued_at || !watch->taken_at) {
          ADD_FAILURE() << (queued_at ? "the click was never taken" : "the wait never opened");
          continue;
        }
        EXPECT_LT(*watch->taken_at - *queued_at, 1.0);
      }
    }
  }
}

}  // namespace
