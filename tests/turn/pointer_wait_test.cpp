// The take-up's wait for the buttons with records still queued from before it: the pointer the
// take-up put on the map is the one the wait goes by, however many records wait ahead of it.
#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "turn/pointer.h"
#include "turn/unit_take_up.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

using PointerWaitTest = UnitPhaseTest;

// Nothing reads the mouse during the turn's tune and the empty take-ups, so a hand that moves
// along the command bar meanwhile leaves its records queued ahead of the take-up's own move
// onto the steering point. A read takes at most 100 records: where one stops on the bar, the
// bar's passes must read on at once, neither napping as if the pointer rested there nor
// flashing the buttons it passed long ago.
TEST_F(PointerWaitTest, RecordsOnTheBarAheadOfTheTakeUpDoNotHoldTheUnit) {
  for (const float delay : {0.0f, 1.0f})
    for (const int queued : {99, 150, 1000, 20000}) {
      SCOPED_TRACE(testing::Message() << queued << " records at delay " << delay);
      delay_unit = delay;
      platform::reset_mouse();
      in_bar = 0;
      place(kHuman, kind::army, 0, kLandX, kY);
      acting_empire = kHuman;
      acting_kind = kind::army;
      acting_number = 0;
      // Along the ARMY and SHIP buttons, back and forth.
      for (int i = 0; i < queued; ++i) move_to(150 + i % 200, 440);
      const double start = device.now();
      reset_move_state();
      prepare_unit();
      wait_for_buttons_up();
      EXPECT_EQ(mouse_x, 320);
      EXPECT_EQ(mouse_y, 160);
      EXPECT_EQ(in_bar, 0);
      // The reads themselves take no time to speak of; a nap of the bar's takes a second.
      EXPECT_LT(device.now() - start, 0.5);
    }
}

}  // namespace
