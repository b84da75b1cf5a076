// The command-bar buttons of the order loop: each action runs once, guard and an accepted
// reserve end the move, and every press ends with the mouse settled and the pointer hidden.
#include <gtest/gtest.h>

#include <functional>

#include "order_loop_fixture.h"
#include "platform/keyboard.h"
#include "turn/order_loop.h"

namespace {

using namespace game;
using platform::kMouseLeft;
using platform::kMouseRight;

class PanelButtonTest : public turn_test::OrderLoopTest {
 protected:
  void expect_settled() {
    EXPECT_EQ(bar_choice, -1);
    EXPECT_EQ(bar_button, -1);
    EXPECT_EQ(bar_left, 0);
    EXPECT_EQ(bar_right, 0);
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(mouse_right, 0);
    EXPECT_EQ(pointer_visible, 0);
  }
};

TEST_F(PanelButtonTest, EachActionButtonRunsItsActionOnce) {
  struct Case {
    float button;
    std::function<void()> prepare;
    std::function<void(std::size_t from)> check;
  };
  const Case cases[] = {
      {14, [] { platform::push_key(platform::plain_key(27)); },
       [&](std::size_t from) {
         EXPECT_EQ(count("tone", "783.99 Hz 0.2 s", from), 1);
         EXPECT_EQ(key_text, "\x1b");
       }},
      {13,
       [] {
         act(kind::bomber, 0, 250, 140);
         landing_state = 2;
       },
       [](std::size_t) { EXPECT_EQ(bomber_role, 1); }},
      {12, [] { bar_left = 1; },
       [](std::size_t) {
         EXPECT_EQ(reserve_count(1, kind::army), 1);
         EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 0);
         EXPECT_EQ(acting_guard, 1);
       }},
      {11, [] { bar_left = 1; },
       [](std::size_t) {
         EXPECT_EQ(units(1, kind::army, 0, unit_field::guard), 1);
         EXPECT_EQ(acting_guard, 1);
       }},
      {10, [] {},
       [&](std::size_t from) { EXPECT_EQ(count("sound", "sound\\Vselectcity.wav", from), 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button);
    act(kind::army, 0, 250, 140);
    bomber_role = 0;
    reserve_count(1, kind::army) = 0;
    pointer_visible = 1;  // the bar showed the pointer for the press
    c.prepare();
    bar_choice = c.button;
    const std::size_t from = device.records().size();
    run_panel_button();
    c.check(from);
    expect_settled();
    EXPECT_EQ(count("tone", "100 Hz 1 ticks", from), 1);
  }
}

// A kind button has no action: the closing sequence waits for the button that pressed it, then
// pauses a tenth of a delay unit before the pointer is hidden.
TEST_F(PanelButtonTest, AKindButtonOnlySettlesTheMouse) {
  pointer_visible = 1;
  bar_choice = 5;
  bar_right = 1;
  units(1, kind::army, 0, unit_field::heading) = 45;
  button(kMouseRight, true);
  device.mouse_button_at(2.0, 2, false);
  run_panel_button();
  expect_settled();
  const auto hidden = device.records_of("tone");
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].detail, "100 Hz 1 ticks");
  EXPECT_GE(hidden[0].at, 2.1);
  EXPECT_LT(hidden[0].at, 2.2);
  EXPECT_EQ(acting_guard, 0);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::guard), 0);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 250);
  EXPECT_TRUE(device.records_of("sound").empty());
}

// A press on guard or reserve in the order loop: the left button on guard, or on reserve with a
// base in reach, ends the unit's move; the right button on either, or a reserve refused, leaves
// the move open, and the next left click on the map goes on to the move check.
TEST_F(PanelButtonTest, GuardAndAnAcceptedReserveEndTheMove) {
  struct Case {
    const char* name;
    int x;  // of the button pressed, on the bar's last row
    int mouse_button;
    int kind;
    float unit_x, unit_y;
    Next next;
  };
  const Case cases[] = {
      {"guard, left", 200, 1, kind::army, 250, 140, Next::Advance},
      {"guard, right", 200, 2, kind::army, 250, 140, Next::MoveCheck},
      {"reserve, left", 300, 1, kind::army, 250, 140, Next::Advance},
      {"reserve, right", 300, 2, kind::army, 250, 140, Next::MoveCheck},
      {"reserve refused", 300, 1, kind::ship, 100, 300, Next::MoveCheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    act(c.kind, 0, c.unit_x, c.unit_y);
    const float reserved = reserve_count(1, c.kind);
    move_to(c.x, 470);
    button(c.mouse_button == 1 ? kMouseLeft : kMouseRight, true);
    const double t = device.now();
    double left_click = t + 2;
    device.mouse_button_at(t + 0.3, c.mouse_button, false);
    if (c.next == Next::MoveCheck) {
      device.mouse_move_at(t + 1, 420, 160);
      // The guard activation that a right press opens ends on a right press on the map.
      if (c.x == 200 && c.mouse_button == 2) {
        device.click_at(t + 1.5, 2);
        left_click = t + 3.5;
      }
      device.click_at(left_click, 1);
    }
    EXPECT_EQ(run_order_loop(), c.next);
    const bool ended = c.next == Next::Advance;
    EXPECT_EQ(acting_guard, ended ? 1 : 0);
    EXPECT_EQ(reserve_count(1, c.kind), reserved + (ended && c.x == 300 ? 1 : 0));
    if (!ended) {
      EXPECT_GE(device.now(), left_click);
      EXPECT_EQ(units(1, c.kind, 0, unit_field::x), c.unit_x);
      EXPECT_EQ(units(1, c.kind, 0, unit_field::guard), 0);
      EXPECT_EQ(aim_x, c.unit_x + 19);
    }
  }
}

}  // namespace
