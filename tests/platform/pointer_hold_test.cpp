// Whether a Wayland compositor holds the system pointer still for the game, told from what SDL
// hands on: the request, the pointer's coming and going, the focus and the presses.
#include "platform/sdl/pointer_hold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::PointerHold;

// One step of a sequence: what happens, and what the hold answers it with where it answers.
enum Step { ask, show, enter, leave, focus_lost, press };

struct Sequence {
  const char* what;
  std::vector<Step> steps;
  bool held;         // at the end
  bool last_answer;  // the last step's answer, where it gives one (ask, show, enter)
};

const Sequence kSequences[] = {
    {"asked before the window has had a press", {enter, ask}, false, false},
    {"asked with the pointer on a window in use", {enter, press, ask}, true, true},
    {"a press while the request stands", {enter, ask, press}, true, false},
    {"a press, then the pointer shown", {enter, ask, press, show}, false, true},
    {"shown without a hold", {enter, ask, show}, false, false},
    {"asked once more while held", {enter, press, ask, ask}, true, true},
    // The turn's start shows the pointer after a change of mode; the compositor puts it back
    // where it held it, off the window; the next take-up asks again.
    {"asked again with the pointer off the window",
     {enter, press, ask, show, leave, ask},
     false,
     false},
    {"the pointer back in after that", {enter, press, ask, show, leave, ask, enter}, false, false},
    {"and a press there", {enter, press, ask, show, leave, ask, enter, press}, true, false},
    {"the window out of focus", {enter, press, ask, focus_lost}, false, true},
    {"asked again after the focus came back",
     {enter, press, ask, focus_lost, show, ask},
     false,
     false},
    {"a press once the focus came back", {enter, press, focus_lost, ask, press}, true, false},
    {"the pointer out of the window", {enter, press, ask, leave}, false, true},
    // The request stands, not made again: the compositor does not take hold as the pointer
    // comes back in, nor at the repeated ask.
    {"a request that stands asked again on the window",
     {enter, press, ask, leave, enter, ask},
     false,
     false},
    {"the held pointer's place told again", {enter, press, ask, enter}, true, true},
};

TEST(PointerHold, HeldOnlyWhileTheCompositorHoldsThePointer) {
  for (const Sequence& sequence : kSequences) {
    PointerHold hold;
    bool answer = false;
    for (const Step step : sequence.steps) {
      switch (step) {
        case ask:
          answer = hold.ask();
          break;
        case show:
          answer = hold.show();
          break;
        case enter:
          answer = hold.enter();
          break;
        case leave:
          hold.leave();
          break;
        case focus_lost:
          hold.focus_lost();
          break;
        case press:
          hold.press();
          break;
      }
    }
    EXPECT_EQ(hold.held(), sequence.held) << sequence.what;
    EXPECT_EQ(answer, sequence.last_answer) << sequence.what;
  }
}

// Where the pointer lies after a change of mode: where it stood as the game last left that mode,
// while no hand has moved it since; the compositor's word as the pointer comes onto the window is
// no hand's.
using platform::PointerAcrossModes;

enum Move { left_full_screen, left_window, entered, moved };

struct Trip {
  const char* what;
  std::vector<Move> moves;
  bool full_screen;                                // the mode come back to
  std::optional<PointerAcrossModes::Point> place;  // where the pointer stands there
};

constexpr PointerAcrossModes::Point kInFullScreen{533, 470};
constexpr PointerAcrossModes::Point kInWindow{318, 286};

const Trip kTrips[] = {
    {"never left", {}, true, std::nullopt},
    {"back with a still hand", {left_full_screen, entered, moved, left_window}, true, kInFullScreen},
    {"back with no word of the compositor's", {left_full_screen, left_window}, true, kInFullScreen},
    {"the window's place kept too", {left_window, left_full_screen}, false, kInWindow},
    {"the hand moved in the other mode", {left_full_screen, moved, left_window}, true, std::nullopt},
    {"the hand moved after the compositor's word",
     {left_full_screen, entered, moved, moved, left_window},
     true,
     std::nullopt},
    {"left again after the hand moved",
     {left_full_screen, moved, left_window, left_full_screen},
     true,
     kInFullScreen},
};

TEST(PointerAcrossModes, StandsWhereItWasLeftWhileNoHandMovesIt) {
  for (const Trip& trip : kTrips) {
    PointerAcrossModes across;
    for (const Move move : trip.moves) {
      switch (move) {
        case left_full_screen:
          across.leave(true, kInFullScreen);
          break;
        case left_window:
          across.leave(false, kInWindow);
          break;
        case entered:
          across.enter();
          break;
        case moved:
          across.motion();
          break;
      }
    }
    const auto place = across.back_in(trip.full_screen);
    ASSERT_EQ(place.has_value(), trip.place.has_value()) << trip.what;
    if (place) {
      EXPECT_EQ(place->x, trip.place->x) << trip.what;
      EXPECT_EQ(place->y, trip.place->y) << trip.what;
    }
  }
}

}  // namespace
