// Showing and hiding the system pointer: only a change reaches the screen, each with its tick.
#include <gtest/gtest.h>

#include <cmath>

#include "turn/pointer.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using turn_test::TurnTest;
using PointerVisibilityTest = TurnTest;

TEST_F(PointerVisibilityTest, RepeatedRequestsChangeThePointerOnceWithOneTick) {
  show_pointer();
  show_pointer();
  EXPECT_EQ(pointer_visible, 1);
  hide_pointer();
  hide_pointer();
  EXPECT_EQ(pointer_visible, 0);
  show_pointer();
  // Five calls leave three records: the second show and the second hide find the flag already at
  // their value and record nothing.
  EXPECT_EQ(details("pointer"), (std::vector<std::string>{"show", "hide", "show"}));
  // Showing ticks at 200 Hz and hiding at 100 Hz, in step with the changes above.
  EXPECT_EQ(details("tone"),
            (std::vector<std::string>{"200 Hz 1 ticks", "100 Hz 1 ticks", "200 Hz 1 ticks"}));
}

TEST_F(PointerVisibilityTest, HidingAfterShowingWaitsUntilTheFirstTickHasPlayed) {
  show_pointer();
  hide_pointer();
  const auto tones = device.records_of("tone");
  // Stops here on a wrong count, since the lines below index both records.
  ASSERT_EQ(tones.size(), 2u);
  // Strictly later: equal times would mean the hide did not wait for the show's tick.
  EXPECT_GT(tones[1].at, tones[0].at);
  EXPECT_GE(device.now(), tones[1].at);
}

TEST_F(PointerVisibilityTest, AFlagThatIsNeitherShownNorHiddenIsLeftAlone) {
  // Showing must act on exactly 0 and hiding on exactly 1; a looser check such as "not 1" would
  // let 2 or NAN, which equals nothing, through.
  for (float odd : {0.5f, 2.0f, -1.0f, NAN}) {
    pointer_visible = odd;
    show_pointer();
    hide_pointer();
  }
  EXPECT_TRUE(details("pointer").empty());
  EXPECT_TRUE(details("tone").empty());
}

}  // namespace
