// A game test with the game's screen made, as start-up leaves it, so page routines work.
#pragma once

#include "display/pages.h"
#include "platform/pages.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace state_test {

class ScreenTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::screen_image = platform::create_image(640, 480, 256);
    game::work_on_page0();
  }
};

}  // namespace state_test
