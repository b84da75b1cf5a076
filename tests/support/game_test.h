// The fixture every game test starts from: a fresh runtime on the headless device and a fresh
// game state.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_device.h"
#include "state/game_state.h"

namespace testing_support {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { game::reset_all_variables(); }

  platform::HeadlessDevice device;
};

}  // namespace testing_support
