// Whether a Wayland compositor holds the system pointer still for the game, told from what SDL
// hands on: the request, the pointer's coming and going, the focus and the presses.
#include "platform/sdl/wayland/pointer_hold.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PointerHold;

// One step of a sequence: what happens, and what the hold answers it with where it answers.
enum Step { moved_hidden, show, enter, leave, focus_lost, press };

struct Sequence {
  const char* what;
  std::vector<Step> steps;
  bool held;         // at the end
  bool last_answer;  // the last step's answer, where it gives one (moved_hidden, show, enter)
};

const Sequence kSequences[] = {
    {"asked before the window has had a press", {enter, moved_hidden}, false, false},
    {"asked with the pointer on a window in use", {enter, press, moved_hidden}, true, true},
    {"a press while the request stands", {enter, moved_hidden, press}, true, false},
    {"a press, then the pointer shown", {enter, moved_hidden, press, show}, false, true},
    {"shown without a hold", {enter, moved_hidden, show}, false, false},
    {"asked once more while held", {enter, press, moved_hidden, moved_hidden}, true, true},
    // The turn's start shows the pointer after a change of mode; the compositor puts it back
    // where it held it, off the window; the next take-up asks again.
    {"asked again with the pointer off the window",
     {enter, press, moved_hidden, show, leave, moved_hidden},
     false,
     false},
    {"the pointer back in after that",
     {enter, press, moved_hidden, show, leave, moved_hidden, enter},
     false,
     false},
    {"and a press there",
     {enter, press, moved_hidden, show, leave, moved_hidden, enter, press},
     true,
     false},
    {"the window out of focus", {enter, press, moved_hidden, focus_lost}, false, true},
    {"asked again after the focus came back",
     {enter, press, moved_hidden, focus_lost, show, moved_hidden},
     false,
     false},
    {"a press once the focus came back",
     {enter, press, focus_lost, moved_hidden, press},
     true,
     false},
    {"the pointer out of the window", {enter, press, moved_hidden, leave}, false, true},
    // The request stands, not made again: the compositor does not take hold as the pointer
    // comes back in, nor at the repeated moved_hidden.
    {"a request that stands asked again on the window",
     {enter, press, moved_hidden, leave, enter, moved_hidden},
     false,
     false},
    {"the held pointer's place told again", {enter, press, moved_hidden, enter}, true, true},
    // The hand-out: the window has had a click, and the game has not moved its pointer.
    {"a click, no request yet", {enter, press}, false, false},
    {"a click, then the pointer out of the window", {enter, press, leave}, false, false},
};

// Plays the steps on `hold`; returns the last step's answer, where it gives one.
bool play(PointerHold& hold, const std::vector<Step>& steps) {
  bool answer = false;
  for (const Step step : steps) {
    switch (step) {
      case moved_hidden:
        answer = hold.moved_hidden();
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
  return answer;
}

TEST(PointerHold, HeldOnlyWhileTheCompositorHoldsThePointer) {
  for (const Sequence& sequence : kSequences) {
    PointerHold hold;
    const bool answer = play(hold, sequence.steps);
    EXPECT_EQ(hold.held(), sequence.held) << sequence.what;
    EXPECT_EQ(answer, sequence.last_answer) << sequence.what;
  }
}

// A change of mode asks for a hold only where the game's move would get one: asked where the
// compositor would not hold the pointer, the ring would stand apart from it with nothing to
// bring it back.
TEST(PointerHold, WouldHoldWhereAMoveNowIsHeld) {
  for (const Sequence& sequence : kSequences) {
    PointerHold hold;
    play(hold, sequence.steps);
    PointerHold moved = hold;
    const bool would = hold.would_hold();
    EXPECT_EQ(would, moved.moved_hidden()) << sequence.what;
    // Asking changes nothing.
    EXPECT_EQ(hold.held(), sequence.held) << sequence.what;
  }
}

}  // namespace
