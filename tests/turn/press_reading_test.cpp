// Every press is read once and taken by one reader: the pointer poll's click or right press, or
// the command bar's choice, in speed mode and out of it, on the map, on the bar and across the
// band where bar mode depends on where the pointer came from. No poll spins or goes on for ever.
#include <gtest/gtest.h>

#include "state/game_delay.h"
#include "support/clock_deadline.h"
#include "turn/pointer.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using testing_support::ClockDeadline;
using turn_test::TurnTest;

class PressReadingTest : public TurnTest {
 protected:
  // What the polls reported, pass by pass.
  struct Acts {
    int clicks = 0;   // polls that returned a left click
    int rights = 0;   // polls that returned the right button down
    int choices = 0;  // polls in which the bar handed back a choice
    float choice = -1, choice_left = 0, choice_right = 0;
    int polls = 0;
  };

  // The passes of a caller that polls the pointer and then spends 0.2 s of its own (drawing,
  // pauses), until `until` on the clock; each choice is cleared as the panel step clears it.
  Acts poll_passes(double until) {
    Acts acts;
    while (device.now() < until && acts.polls < 100) {
      bar_choice = -1;
      bar_left = 0;
      bar_right = 0;
      poll_pointer();
      ++acts.polls;
      acts.clicks += mouse_left == 1;
      acts.rights += mouse_right == 1;
      if (bar_choice != -1) {
        ++acts.choices;
        acts.choice = bar_choice;
        acts.choice_left = bar_left;
        acts.choice_right = bar_right;
      }
      wait_delay_units(0.2);
    }
    return acts;
  }
};

TEST_F(PressReadingTest, EachQuickClickActsOnceAndEveryPollEnds) {
  enum class Place { Map, Bar, BandFromBar, BandFromMap, LeavingBar };
  struct Case {
    const char* name;
    Place place;
  };
  const Case places[] = {
      {"on the map", Place::Map},
      {"on the bar's button 7", Place::Bar},
      {"in the band above the bar, come down from the bar", Place::BandFromBar},
      {"in the band above the bar, come from the map", Place::BandFromMap},
      {"in the read that takes the pointer up off the bar", Place::LeavingBar},
  };
  for (float speed : {0.0f, 1.0f}) {
    for (const Case& c : places) {
      for (int which : {1, 2}) {
        for (double into : {0.0, 0.05, 0.1, 0.15, 0.2}) {
          SCOPED_TRACE(testing::Message()
                       << (speed == 1 ? "speed mode, " : "") << c.name << ", "
                       << (which == 1 ? "left" : "right") << " click " << into << " s into a pass");
          platform::reset_mouse();
          in_bar = 0;
          button_held = 0;
          delay_unit = 1;
          speed_mode = speed;
          const double t0 = device.now();
          const double pressed = t0 + 1.0 + into;
          const ClockDeadline deadline(device, t0 + 20);
          // Where the pointer is before the click, and where it goes with it.
          const bool from_bar = c.place != Place::Map && c.place != Place::BandFromMap;
          move_to(from_bar ? 300 : 320, from_bar ? 450 : 200);
          if (c.place == Place::BandFromBar || c.place == Place::BandFromMap)
            device.mouse_move_at(t0 + 0.5, 300, 400);
          if (c.place == Place::LeavingBar) device.mouse_move_at(pressed, 300, 200);
          device.click_at(pressed, which);
          // Out of speed mode a pointer left in bar mode goes up to the map at last, which ends
          // the bar's hold; in speed mode it stays where it is.
          if (speed == 0) device.mouse_move_at(pressed + 0.6, 320, 200);

          Acts acts;
          ASSERT_NO_THROW(acts = poll_passes(pressed + 1.5));
          EXPECT_LT(acts.polls, 100);
          const bool to_bar =
              speed == 0 && (c.place == Place::Bar || c.place == Place::BandFromBar);
          if (to_bar) {
            EXPECT_EQ(acts.choices, 1);
            EXPECT_EQ(acts.choice, c.place == Place::Bar ? 7 : -8);
            EXPECT_EQ(acts.choice_left, which == 1 ? 1 : 0);
            EXPECT_EQ(acts.choice_right, which == 2 ? 1 : 0);
            EXPECT_EQ(acts.clicks, 0);
            EXPECT_EQ(acts.rights, 0);
          } else {
            EXPECT_EQ(acts.choices, 0);
            EXPECT_EQ(acts.clicks, which == 1 ? 1 : 0);
            EXPECT_EQ(acts.rights, which == 2 ? 1 : 0);
          }
          EXPECT_EQ(button_held, 0);
          // Out of speed mode the pointer's last rise left the bar; in it the bar takes no part.
          if (speed == 0) {
            EXPECT_EQ(in_bar, 0);
          }
        }
      }
    }
  }
}

// The bar takes a quick press as its choice, and the polls after it, with the pointer back on
// the map, find no click: nothing reads that press again.
TEST_F(PressReadingTest, AQuickPressOnABarButtonIsTheBarsChoiceOnceAndNothingAfter) {
  const ClockDeadline deadline(device, 30);
  move_to(300, 450);
  button(platform::kMouseLeft, true);
  button(platform::kMouseLeft, false);
  poll_pointer();
  EXPECT_EQ(bar_choice, 7);
  EXPECT_EQ(bar_left, 1);
  EXPECT_EQ(mouse_left, 0);
  EXPECT_EQ(in_bar, 1);
  bar_choice = -1;
  bar_left = 0;
  move_to(320, 200);
  for (int poll = 0; poll < 3; ++poll) {
    SCOPED_TRACE(poll);
    ASSERT_NO_THROW(poll_pointer());
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(mouse_right, 0);
    EXPECT_EQ(bar_choice, -1);
    EXPECT_EQ(in_bar, 0);
  }
  EXPECT_LT(device.now(), 1.0);
  EXPECT_EQ(device.waits_in("the left button's release"), 0);
}

}  // namespace
