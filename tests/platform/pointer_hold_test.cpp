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
// while no hand has moved it since; the compositor's word on where it lies on the window (in the
// first second after the change, or as it comes onto the window) is no hand's.
using platform::PointerAcrossModes;

// What happens, each at its time in milliseconds.
enum Move { left_full_screen, left_window, entered, moved };
struct Timed {
  Move move;
  unsigned ms;
};

struct Trip {
  const char* what;
  std::vector<Timed> moves;
  bool full_screen;                                // the mode come back to
  std::optional<PointerAcrossModes::Point> place;  // where the pointer stands there
};

constexpr PointerAcrossModes::Point kInFullScreen{533, 470};
constexpr PointerAcrossModes::Point kInWindow{318, 286};

const Trip kTrips[] = {
    {"never left", {}, true, std::nullopt},
    {"back with a still hand", {{left_full_screen, 100}, {left_window, 3000}}, true, kInFullScreen},
    {"the compositor's word just after the change",
     {{left_full_screen, 100}, {moved, 150}, {moved, 1050}, {left_window, 3000}},
     true,
     kInFullScreen},
    {"its word as the pointer comes onto the window",
     {{left_full_screen, 100}, {entered, 2000}, {moved, 2000}, {left_window, 3000}},
     true,
     kInFullScreen},
    {"the window's place kept too",
     {{left_window, 100}, {left_full_screen, 3000}},
     false,
     kInWindow},
    {"the hand moved in the other mode",
     {{left_full_screen, 100}, {moved, 1200}, {left_window, 3000}},
     true,
     std::nullopt},
    {"the hand moved after the word on coming in",
     {{left_full_screen, 100}, {entered, 2000}, {moved, 2000}, {moved, 2100}, {left_window, 3000}},
     true,
     std::nullopt},
    {"left again after the hand moved",
     {{left_full_screen, 100}, {moved, 1200}, {left_window, 3000}, {left_full_screen, 5000}},
     true,
     kInFullScreen},
};

TEST(PointerAcrossModes, StandsWhereItWasLeftWhileNoHandMovesIt) {
  for (const Trip& trip : kTrips) {
    PointerAcrossModes across;
    for (const Timed& timed : trip.moves) {
      switch (timed.move) {
        case left_full_screen:
          across.leave(true, kInFullScreen, timed.ms);
          break;
        case left_window:
          across.leave(false, kInWindow, timed.ms);
          break;
        case entered:
          across.enter();
          break;
        case moved:
          across.motion(timed.ms);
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
