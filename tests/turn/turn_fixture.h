// A game screen for the pointer and command-bar tests, with ways to queue mouse records as the
// window would and to read what came out.
#pragma once

#include <string>
#include <vector>

#include "display/messages.h"
#include "display/pages.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "state/game_state.h"
#include "support/game_screen.h"

namespace turn_test {

class TurnTest : public testing_support::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    game::pi = 3.1415927410125732421875f;
    game::empire_name(1) = "HUNK ";
    game::empire_name(2) = "Red.";
    game::acting_empire = 1;
  }

  // Records queued now, read by the next mouse read.
  static void move_to(int x, int y) {
    const platform::MouseEvent from = platform::newest_mouse_event();
    platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
  }
  static void button(uint32_t bit, bool down) {
    const platform::MouseEvent at = platform::newest_mouse_event();
    platform::queue_mouse_button(bit, down, at.x, at.y);
  }

  // The details of the device's records of one kind, in order.
  std::vector<std::string> details(const char* kind) const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of(kind)) out.push_back(r.detail);
    return out;
  }
};

}  // namespace turn_test
