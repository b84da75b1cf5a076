// The attack prompt answered with clicks as a player makes them, quicker than one of its passes.
#include <functional>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

class QuickAnswerTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    act_as_ship_aimed_at_itself();
    place_two_enemies_near_the_ship();
  }
  // Runs `at_pass` at the start of each of the prompt's next `passes` passes; a prompt still
  // waiting after them runs out of script.
  void every_pass(std::function<void()> at_pass, int passes = 40) {
    if (passes == 0) return;
    device.on_wait("the attack prompt", [this, at_pass, passes] {
      at_pass();
      every_pass(at_pass, passes - 1);
    });
  }
  void click_of_100_ms(double at, int button) {
    device.mouse_button_at(at, button, true);
    device.mouse_button_at(at + 0.1, button, false);
  }
};

// At game speed 1 a pass of the prompt shows it and plays its notes between two reads of the
// mouse: a right click passes the ship on offer, a left click then attacks the sub.
TEST_F(QuickAnswerTest, AQuickRightClickPassesTheRowAndAQuickLeftClickAttacks) {
  for (double into : {0.0, 0.1, 0.3}) {
    SCOPED_TRACE(into);
    place(2, kind::ship, 3, 105, 100);
    place(3, kind::sub, 10, 110, 100);
    set_targets({{2, kind::ship, 3}, {3, kind::sub, 10}});
    for (int e = 0; e <= 3; ++e) luck_balance(e) = 0;
    hits(1) = 0;
    // Each row's second pass is clicked, `into` seconds after it began.
    int ship_passes = 0, sub_passes = 0;
    every_pass([&] {
      if (victim_kind == kind::ship && ++ship_passes == 2) click_of_100_ms(device.now() + into, 2);
      if (victim_kind == kind::sub && ++sub_passes == 2) click_of_100_ms(device.now() + into, 1);
    });
    next_draw_is(0.9);
    choose_targets();
    EXPECT_TRUE(on_map(2, kind::ship, 3));
    EXPECT_FALSE(on_map(3, kind::sub, 10));
    EXPECT_EQ(hits(1), 1);
    EXPECT_EQ(tgt, 3);
  }
}

}  // namespace
