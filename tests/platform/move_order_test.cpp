// Whether a press was made before the game's newest move of the pointer, told from the X server's
// word: each move's notice, with the newest request the server had handled and its time, and
// each press's own time.
#include "platform/sdl/x/move_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::MoveOrder;

// What the device hands on, in the order it takes it.
struct Step {
  enum Kind { asked, told } kind;
  unsigned long request;
  uint32_t time;  // told only
};

struct Case {
  const char* what;
  std::vector<Step> steps;
  uint32_t press_time;
  bool made_before;
};

constexpr uint32_t kMove = 50000;
constexpr uint32_t kNearWrap = 0xFFFFFFF0u;

const Case kCases[] = {
    {"no move at all", {}, 7, false},
    {"no move at all, a time past half the clock's range", {}, 0x90000000u, false},
    {"the move's notice still to come", {{Step::asked, 170, 0}}, kMove + 500, true},
    {"after the notice, a press made after the move",
     {{Step::asked, 170, 0}, {Step::told, 170, kMove}},
     kMove + 1,
     false},
    {"after the notice, a press made at the move's time",
     {{Step::asked, 170, 0}, {Step::told, 170, kMove}},
     kMove,
     true},
    // A window manager that took the press first hands it on after the move, with its own time.
    {"after the notice, a press made before the move",
     {{Step::asked, 170, 0}, {Step::told, 170, kMove}},
     kMove - 30,
     true},
    {"the server's clock wrapped since the move",
     {{Step::asked, 170, 0}, {Step::told, 170, kNearWrap}},
     5,
     false},
    {"made before a move just ahead of the wrap",
     {{Step::asked, 170, 0}, {Step::told, 170, 3}},
     kNearWrap,
     true},
    {"two moves in flight, the first told",
     {{Step::asked, 170, 0}, {Step::asked, 183, 0}, {Step::told, 170, kMove}},
     kMove + 10,
     true},
    {"two moves in flight, both told",
     {{Step::asked, 170, 0},
      {Step::asked, 183, 0},
      {Step::told, 170, kMove},
      {Step::told, 183, kMove + 20}},
     kMove + 10,
     true},
    {"after both, a press made after the second",
     {{Step::asked, 170, 0},
      {Step::asked, 183, 0},
      {Step::told, 170, kMove},
      {Step::told, 183, kMove + 20}},
     kMove + 21,
     false},
    // A notice lost on its way: the next move's tells of both.
    {"the second's notice alone",
     {{Step::asked, 170, 0}, {Step::asked, 183, 0}, {Step::told, 183, kMove + 20}},
     kMove + 21,
     false},
    {"a new move after one told",
     {{Step::asked, 170, 0}, {Step::told, 170, kMove}, {Step::asked, 190, 0}},
     kMove + 900,
     true},
    {"the request numbers wrapped between the move and its notice",
     {{Step::asked, ~0ul, 0}, {Step::told, 2, kMove}},
     kMove + 1,
     false},
    // A press another client sends (an on-screen keyboard's) has no time of the server's.
    {"a sent press, the move's notice still to come",
     {{Step::asked, 170, 0}},
     MoveOrder::kNoTime,
     true},
    {"a sent press after the notice",
     {{Step::asked, 170, 0}, {Step::told, 170, kMove}},
     MoveOrder::kNoTime,
     false},
    {"a move asked for just past the request numbers' wrap",
     {{Step::asked, ~0ul - 3, 0}, {Step::told, ~0ul - 3, kMove}, {Step::asked, 1, 0}},
     kMove + 1,
     true},
};

TEST(MoveOrder, APressIsMadeBeforeTheMoveUntilItsNoticeAndThenByItsTime) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    MoveOrder order;
    for (const Step& s : c.steps) {
      if (s.kind == Step::asked)
        order.asked(s.request);
      else
        order.told(s.request, s.time);
    }
    EXPECT_EQ(order.made_before(c.press_time), c.made_before);
  }
}

}  // namespace
