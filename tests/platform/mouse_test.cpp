// The mouse-event queue as the game reads it: current record, full queue, wheel pairs, pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/mouse.h"
#include "support/platform_test.h"

namespace {

using testing_support::PlatformTest;
using MouseQueueTest = PlatformTest;

struct Reading {
  int x, y, left, right, wheel;
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << "(" << r.x << "," << r.y << " L" << r.left << " R" << r.right << " W" << r.wheel
             << ")";
}

Reading read_current() {
  return {platform::read_mouse_x(), platform::read_mouse_y(), platform::read_mouse_button(1),
          platform::read_mouse_button(2), platform::read_mouse_wheel()};
}

TEST_F(MouseQueueTest, CurrentRecordStaysWhenNothingIsUnread) {
  EXPECT_EQ(read_current(), (Reading{0, 0, 0, 0, 0}));  // before the first record
  EXPECT_EQ(platform::advance_mouse_event(), 0);
  platform::queue_mouse_motion(700, -5, 3, 4);  // cut to the page
  platform::queue_mouse_motion(100, 200, 0, 0);
  EXPECT_EQ(platform::advance_mouse_event(), -1);
  EXPECT_EQ(read_current(), (Reading{639, 0, 0, 0, 0}));
  EXPECT_EQ(platform::advance_mouse_event(), -1);
  EXPECT_EQ(platform::advance_mouse_event(), 0);
  EXPECT_EQ(read_current(), (Reading{100, 200, 0, 0, 0}));
}

TEST_F(MouseQueueTest, PressAndReleaseAreRecordsOfTheirOwnCarryingTheButtonsHeld) {
  device.mouse_move_at(0.1, 50, 60);
  device.mouse_button_at(0.2, 1, true);
  device.mouse_button_at(0.3, 2, true);
  device.mouse_button_at(0.4, 1, false);
  device.mouse_move_at(0.5, 51, 61);
  device.sleep(1);
  std::vector<Reading> seen;
  while (platform::advance_mouse_event()) seen.push_back(read_current());
  EXPECT_EQ(seen, (std::vector<Reading>{{50, 60, 0, 0, 0},
                                        {50, 60, -1, 0, 0},
                                        {50, 60, -1, -1, 0},
                                        {50, 60, 0, -1, 0},
                                        {51, 61, 0, -1, 0}}));
}

TEST_F(MouseQueueTest, WheelNotchIsAPairPublishedTogether) {
  device.wheel_at(0.1, true);
  device.wheel_at(0.2, false);
  device.sleep(1);
  std::vector<int> wheel;
  while (platform::advance_mouse_event()) wheel.push_back(platform::read_mouse_wheel());
  EXPECT_EQ(wheel, (std::vector<int>{-1, 0, 1, 0}));
  EXPECT_EQ(platform::read_mouse_wheel(), 0);  // the newest record reads no wheel
}

TEST_F(MouseQueueTest, FullQueuePassesOverTheOldestUnreadRecords) {
  const int extra = 10;
  for (int i = 0; i < platform::kMouseQueueSize + extra; ++i)
    platform::queue_mouse_motion(i % 640, i / 640 % 480, 0, 0);
  int count = 0, first_x = -1, first_y = -1;
  while (platform::advance_mouse_event()) {
    if (count++ == 0) first_x = platform::read_mouse_x(), first_y = platform::read_mouse_y();
  }
  // The ring keeps the current record, so one fewer than its size stays unread.
  const int first = extra + 1;
  EXPECT_EQ(count, platform::kMouseQueueSize - 1);
  EXPECT_EQ(first_x, first % 640);
  EXPECT_EQ(first_y, first / 640 % 480);
  const int last = platform::kMouseQueueSize + extra - 1;
  EXPECT_EQ(platform::read_mouse_x(), last % 640);
  // A full queue of wheel pairs still never shows a half pair as the newest record.
  for (int i = 0; i < platform::kMouseQueueSize; ++i) platform::queue_mouse_wheel(i % 2 == 0);
  while (platform::advance_mouse_event()) {
  }
  EXPECT_EQ(platform::read_mouse_wheel(), 0);
}

// A change of mode puts the game's pointer on its page point behind what the hand queued before
// it: a click made meanwhile (in a pause, say) is read whole where it was made, and a button held
// across the change is still down there.
TEST_F(MouseQueueTest, ThePointerPlacedByTheDeviceComesBehindTheRecordsStillUnread) {
  platform::queue_mouse_motion(50, 60, 0, 0);
  platform::queue_mouse_button(platform::kMouseLeft, true, 50, 60);
  platform::queue_mouse_button(platform::kMouseLeft, false, 50, 60);
  platform::queue_mouse_button(platform::kMouseRight, true, 50, 60);
  platform::queue_mouse_place(300, 200);
  EXPECT_EQ(read_current(), (Reading{0, 0, 0, 0, 0}));  // nothing read yet
  std::vector<Reading> seen;
  while (platform::advance_mouse_event()) seen.push_back(read_current());
  EXPECT_EQ(seen, (std::vector<Reading>{{50, 60, 0, 0, 0},
                                        {50, 60, -1, 0, 0},
                                        {50, 60, 0, 0, 0},
                                        {50, 60, 0, -1, 0},
                                        {300, 200, 0, -1, 0}}));
}

TEST_F(MouseQueueTest, ButtonNumbersBelowOneAreAnErrorAndAboveThreeReadUp) {
  platform::queue_mouse_button(
      platform::kMouseLeft | platform::kMouseRight | platform::kMouseMiddle, true, 5, 5);
  platform::advance_mouse_event();
  EXPECT_EQ(platform::read_mouse_button(3), -1);
  EXPECT_EQ(platform::read_mouse_button(4), 0);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_EQ(platform::read_mouse_button(0), 0);
  EXPECT_EQ(platform::pending_error_code(), 5);
}

TEST_F(MouseQueueTest, PointerMoveIsReadAtOnceAndReachesTheDevice) {
  platform::queue_mouse_button(platform::kMouseLeft, true, 10, 10);
  platform::move_mouse_pointer(320, 160);
  EXPECT_EQ(platform::advance_mouse_event(), -1);
  EXPECT_EQ(platform::advance_mouse_event(), -1);
  EXPECT_EQ(read_current(), (Reading{320, 160, -1, 0, 0}));
  platform::hide_mouse_pointer();
  platform::hide_mouse_pointer();
  platform::show_mouse_pointer();
  std::vector<std::string> calls;
  for (const auto& r : device.records()) calls.push_back(r.kind + " " + r.detail);
  EXPECT_EQ(calls, (std::vector<std::string>{"warp 320,160", "pointer hide", "pointer hide",
                                             "pointer show"}));
  EXPECT_TRUE(platform::pointer_chosen_by_game());
}

}  // namespace

// The game's half of the queue's rule on its own moves (see Device::warp_pointer): the device is
// asked first, and the game's record of its move is queued after, so that whatever the device
// takes until it has moved the pointer is judged as made before the move and never queued behind
// the record, to take the game's pointer back to where it was.
class MovesAsked : public platform::Device {
 public:
  double now() override { return 0; }
  double time_of_day() override { return 0; }
  void sleep(double) override {}
  bool message_box(const std::string&, const std::string&, platform::MessageBoxKind) override {
    return true;
  }
  void warp_pointer(int x, int y) override {
    asked.push_back({x, y, static_cast<int>(platform::mouse_records())});
  }
  struct Ask {
    int x, y, records_then;
    bool operator==(const Ask&) const = default;
  };
  std::vector<Ask> asked;
};

TEST_F(MouseQueueTest, TheGameAsksTheDeviceToMoveThePointerBeforeItQueuesItsRecord) {
  MovesAsked moves;
  platform::Device& test_device = platform::device();
  platform::set_device(&moves);
  const int before = static_cast<int>(platform::mouse_records());
  platform::move_mouse_pointer(320, 160);
  const int after = static_cast<int>(platform::mouse_records());
  platform::set_device(&test_device);
  EXPECT_EQ(moves.asked, (std::vector<MovesAsked::Ask>{{320, 160, before}}));
  EXPECT_EQ(after, before + 1) << "the game queued no record of its move";
}
