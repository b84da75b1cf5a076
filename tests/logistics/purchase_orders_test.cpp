// Purchase orders: the kind chosen on the bar, what a change of order costs, and the mode that
// picks the city to order for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "human_player.h"
#include "logistics/purchase_orders.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "state/game_state.h"
#include "turn/turn_fixture.h"

namespace {

using namespace game;

constexpr int kLeft = 1;
constexpr int kRight = 2;

// The middle of command-bar button n (three rows of five, 128 by 16 pixels from y 432).
int bar_x(int n) {
  return (n % 5) * 128 + 64;
}
int bar_y(int n) {
  return 432 + (n / 5) * 16 + 8;
}

class PurchaseOrderTest : public turn_test::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    logistics_test::seat_human_player();
  }
  static void give_city(int c, int owner, float x, float y, float order = 0, float progress = 0) {
    cities(c, city_field::owner) = static_cast<float>(owner);
    cities(c, city_field::x) = x;
    cities(c, city_field::y) = y;
    cities(c, city_field::order_kind) = order;
    cities(c, city_field::progress) = progress;
    cities(c, city_field::required) = kind_cost(order);
  }
  // The city the mode picks for a right click a second after the pointer comes to rest at
  // (x, y); the right button is let go again before the next pick.
  float pick_with_right_click_at(int x, int y) {
    const double t = device.now();
    device.mouse_move_at(t, x, y);
    device.mouse_button_at(t + 1.0, kRight, true);
    device.mouse_button_at(t + 1.2, kRight, false);
    select_po_city();
    const float picked = sel_index;
    while (device.now() < t + 1.3) platform::delay_seconds(0.05);
    button(platform::kMouseRight, false);
    return picked;
  }
};

TEST_F(PurchaseOrderTest, OnlyALeftPressOnAKindButtonSetsTheOrder) {
  give_city(4, 1, 300, 200, kind::ship, 1);
  po_city = 4;
  // Right on button 3, left on button 12 (reserve), then left on button 6 (the sub).
  device.mouse_move_at(0.5, bar_x(3), bar_y(3));
  device.mouse_button_at(1.0, kRight, true);
  device.mouse_button_at(1.5, kRight, false);
  device.mouse_move_at(2.0, bar_x(12), bar_y(12));
  device.mouse_button_at(2.5, kLeft, true);
  device.mouse_button_at(3.0, kLeft, false);
  device.mouse_move_at(3.5, bar_x(6), bar_y(6));
  device.mouse_button_at(4.0, kLeft, true);
  order_city_production();
  EXPECT_GE(device.now(), 4.0);
  EXPECT_EQ(cities(4, city_field::order_kind), kind::sub);
  EXPECT_EQ(cities(4, city_field::required), kind_cost(kind::sub));
  EXPECT_EQ(cities(4, city_field::progress), 0);
  EXPECT_EQ(losses(1), 1);
  EXPECT_EQ(announce_kind, kind::sub + 1);
  EXPECT_EQ(bar_choice, -1);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(speed_mode, 0);
  const auto warps = details("warp");
  ASSERT_FALSE(warps.empty());
  EXPECT_EQ(warps.front(), "40,440");
}

struct ChangeCase {
  float old_kind, progress;
  int chosen;
  float losses, progress_after, required;
};

TEST_F(PurchaseOrderTest, AChangeOfKindBooksTheProgressAsLostAndTheSameKindKeepsIt) {
  const ChangeCase cases[] = {
      {kind::army, 1, kind::army, 0, 1, 2},
      {kind::army, 1, kind::fighter, 1, 0, 2},
      {kind::ship, 1.5f, 0, 1.5f, 0, 0},
      {0, 0, kind::icbm, 0, 0, 1},
      {kind::icbm, 0.5f, kind::boomer, 0.5f, 0, 2},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.old_kind << " to " << c.chosen);
    losses(1) = 0;
    give_city(7, 1, 100, 100, c.old_kind, c.progress);
    po_city = 7;
    const double t = device.now();
    device.mouse_move_at(t + 0.2, bar_x(c.chosen), bar_y(c.chosen));
    device.mouse_button_at(t + 0.5, kLeft, true);
    device.mouse_button_at(t + 1.5, kLeft, false);
    order_city_production();
    EXPECT_EQ(cities(7, city_field::order_kind), c.chosen);
    EXPECT_EQ(cities(7, city_field::progress), c.progress_after);
    EXPECT_EQ(cities(7, city_field::required), c.required);
    EXPECT_EQ(losses(1), c.losses);
    // Let go of the button before the next order.
    while (device.now() < t + 1.6) platform::delay_seconds(0.05);
    button(platform::kMouseLeft, false);
  }
}

// A click made before the order puts the pointer on the bar (during a capture's announcement,
// however far the pointer moved before it, or still held as the order begins) orders nothing:
// the choice waits for the click the player makes on a kind button once it is open.
TEST_F(PurchaseOrderTest, AClickMadeBeforeTheOrderBeginsOrdersNothing) {
  for (bool held : {false, true}) {
    for (int motions : {0, 99, 100, 150, 1000}) {
      SCOPED_TRACE(testing::Message()
                   << (held ? "a press held" : "a click") << " behind " << motions << " motions");
      give_city(4, 1, 300, 200, kind::ship, 1);
      po_city = 4;
      for (int i = 0; i < motions; ++i) move_to(300 + i % 7, 300);
      button(platform::kMouseLeft, true);
      const double t = device.now();
      if (held)
        device.mouse_button_at(t + 0.3, kLeft, false);
      else
        button(platform::kMouseLeft, false);
      device.mouse_move_at(t + 1.0, bar_x(kind::army), bar_y(kind::army));
      device.mouse_button_at(t + 1.5, kLeft, true);
      device.mouse_button_at(t + 1.6, kLeft, false);
      order_city_production();
      EXPECT_GE(device.now(), t + 1.5);
      EXPECT_EQ(cities(4, city_field::order_kind), kind::army);
      while (device.now() < t + 1.7) platform::delay_seconds(0.05);
    }
  }
}

TEST_F(PurchaseOrderTest, AComputerEmpireTakesAnArmyInOnePassWhateverThePointerDoes) {
  empire_name(2) = "Red.";
  acting_empire = 2;
  give_city(3, 2, 200, 150, kind::ship, 1);
  po_city = 3;
  move_to(320, 100);  // the human's pointer over the map
  device.mouse_move_at(0.0, 320, 100);
  order_city_production();
  EXPECT_EQ(cities(3, city_field::order_kind), kind::army);
  EXPECT_EQ(cities(3, city_field::required), kind_cost(kind::army));
  EXPECT_EQ(losses(2), 1);
  // One pass: the announcement, the prompt and one blink, the voice and the closing pause.
  EXPECT_LT(device.now(), 1.0);
}

TEST_F(PurchaseOrderTest, AComputerEmpiresOrderNeverWaitsForThePlayer) {
  // Long after the last scripted input, as in a game the computer plays alone: a wait for the
  // player would end the run; a computer empire's order must not make one.
  platform::delay_seconds(120);
  acting_empire = 2;
  give_city(3, 2, 200, 150, kind::ship, 1);
  po_city = 3;
  EXPECT_NO_THROW(order_city_production());
  EXPECT_EQ(cities(3, city_field::order_kind), kind::army);
}

TEST_F(PurchaseOrderTest, ARemovedCityIsGivenNoOrder) {
  give_city(5, 1, 0, 0, kind::army, 1);
  po_city = 5;
  order_city_production();
  EXPECT_EQ(cities(5, city_field::order_kind), kind::army);
  EXPECT_EQ(cities(5, city_field::progress), 1);
  EXPECT_TRUE(details("warp").empty());
}

struct PickCase {
  const char* what;
  int mouse_x, mouse_y;
  float picked;  // -1 when none
};

TEST_F(PurchaseOrderTest, TheOwnCityNearestThePointerStrictlyWithinSixteenPixelsIsPicked) {
  give_city(2, 1, 100, 100);
  give_city(3, 1, 130, 100);  // as near to (115, 100) as city 2
  give_city(4, 2, 300, 300);  // another empire's
  give_city(6, 1, 0, 0);      // removed
  const PickCase cases[] = {
      {"on the city", 100, 100, 2},
      {"16 across", 116, 200, -1},
      {"15 across and 5 down", 85, 105, 2},
      {"12 across and 12 down", 112, 112, -1},
      {"a tie goes to the lower number", 115, 100, 2},
      {"another empire's city", 300, 300, -1},
      {"a removed city", 5, 5, -1},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pick_with_right_click_at(c.mouse_x, c.mouse_y), c.picked);
  }
}

// The pointer stands on whole pixels; the city is moved to just within the reach and onto it.
TEST_F(PurchaseOrderTest, ACityJustWithinSixteenPixelsIsPickedAndOneAtSixteenIsNot) {
  struct Case {
    const char* what;
    float city_x, city_y;
    float picked;
  };
  const Case cases[] = {
      {"15.9 across", 100.1f, 100, 2},
      {"16 across", 100, 100, -1},
      {"15.9 up", 116, 115.9f, 2},
      {"16 up", 116, 116, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    give_city(2, 1, c.city_x, c.city_y);
    EXPECT_EQ(pick_with_right_click_at(116, 100), c.picked);
  }
}

TEST_F(PurchaseOrderTest, TheModeEndsAtOnceForAnEmpireWithNoCity) {
  give_city(2, 2, 100, 100);
  device.mouse_move_at(0.0, 100, 100);
  select_po_city();
  EXPECT_EQ(own_city_seen, -1);
  EXPECT_LT(device.now(), 1.0);
}

TEST_F(PurchaseOrderTest, TheTitleShowsOnlyWhileNoCityIsSelected) {
  give_city(2, 1, 100, 100);
  std::vector<std::string> rows;
  sel_index = 0;  // as after start-up: the first pass shows no title
  device.mouse_move_at(0.0, 100, 100);
  device.at(0.01, [&] { rows.push_back(platform::read_page_text_row(0, 23)); });
  device.mouse_move_at(0.5, 400, 300);  // away from every city: the title comes back
  device.at(1.0, [&] { rows.push_back(platform::read_page_text_row(0, 23)); });
  device.mouse_button_at(1.5, kRight, true);
  select_po_city();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].find("Purchase Ordering"), std::string::npos);
  EXPECT_NE(rows[1].find(" Purchase Ordering "), std::string::npos);
  EXPECT_NE(rows[1].find("=>{Select City}/{END}"), std::string::npos);
}

TEST_F(PurchaseOrderTest, AClickOnACityOrdersForItAndThePanelShowsTheOrder) {
  give_city(2, 1, 100, 100, kind::army, 0);
  device.mouse_move_at(0.0, 102, 101);
  device.mouse_button_at(0.3, kLeft, true);
  device.mouse_button_at(0.6, kLeft, false);
  // The order's pointer lands on button 0; the player takes it to the fighter and presses.
  device.mouse_move_at(1.5, bar_x(kind::fighter), bar_y(kind::fighter));
  device.mouse_button_at(2.0, kLeft, true);
  device.mouse_button_at(2.5, kLeft, false);
  device.mouse_move_at(3.0, 400, 300);
  device.mouse_button_at(3.5, kRight, true);
  select_po_city();
  EXPECT_EQ(po_city, 2);
  EXPECT_EQ(cities(2, city_field::order_kind), kind::fighter);
  EXPECT_EQ(cities(2, city_field::required), kind_cost(kind::fighter));
  EXPECT_EQ(order_count(kind::fighter), 1);  // the panel's recount saw the order
  EXPECT_GE(device.now(), 3.5);
}

}  // namespace
