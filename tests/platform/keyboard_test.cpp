// Key reads, key waits and the player's key repeat, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "support/platform_test.h"

namespace {

using platform::plain_key;
using platform::scan_key;
using testing_support::PlatformTest;
using KeyboardRingTest = PlatformTest;

// Reads every key waiting, with the virtual time at which each was read.
std::vector<std::pair<double, std::string>> drain_until(platform::HeadlessDevice& device,
                                                        double until) {
  std::vector<std::pair<double, std::string>> got;
  while (device.now() < until) {
    std::string k = platform::read_key();
    if (!k.empty()) got.emplace_back(device.now(), k);
  }
  return got;
}

TEST_F(KeyboardRingTest, HeldKeyRepeatsAfterHalfASecondThenEvery30Ms) {
  device.hold_key_at(1.0, plain_key('a'), 0.6);
  const auto got = drain_until(device, 2.0);
  // The press at 1.0, repeats at 1.5, 1.53, 1.56, 1.59; the release at 1.6 ends them.
  const std::vector<double> expected = {1.0, 1.5, 1.53, 1.56, 1.59};
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].second, "a");
    EXPECT_NEAR(got[i].first, expected[i], 0.002) << i;
  }
}

// A release taken late (the clock jumps past it) must neither lose the repeats made while the key
// was down nor let the key repeat after it was let go.
TEST_F(KeyboardRingTest, KeyTakenLateRepeatsUpToItsReleaseAndNoFurther) {
  device.hold_key_at(1.0, plain_key('a'), 0.6);
  device.hold_key_at(3.0, plain_key('b'), 0.51);
  platform::delay_seconds(4.0);  // press and release are both delivered at 4.0
  std::vector<std::string> keys;
  for (std::string k; !(k = platform::read_key()).empty();) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "a", "a", "a", "a", "b", "b"}));
}

// A newer key ends the repeat of the one held before; the repeats made until then come first.
TEST_F(KeyboardRingTest, ANewerKeyEndsTheRepeatOfTheOneHeldBeforeInTheOrderTheyCame) {
  device.hold_key_at(1.0, plain_key('a'), 1.0);
  device.hold_key_at(1.55, plain_key('b'), 0.1);  // after the repeats at 1.5 and 1.53
  platform::delay_seconds(3.0);
  std::vector<std::string> keys;
  for (std::string k; !(k = platform::read_key()).empty();) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "a", "a", "b"}));
}

TEST_F(KeyboardRingTest, RepeatStopsWithTheFocusAndForAKeyReleasedEarly) {
  device.hold_key_at(1.0, scan_key(platform::kScanUp), 5.0);
  device.focus_at(1.55, false);
  device.hold_key_at(3.0, plain_key('b'), 0.3);  // released before its first repeat
  const auto got = drain_until(device, 7.0);
  std::vector<std::string> keys;
  for (const auto& g : got) keys.push_back(g.second);
  const std::string up("\0H", 2);
  EXPECT_EQ(keys, (std::vector<std::string>{up, up, up, "b"}));
}

TEST_F(KeyboardRingTest, KeyWaitEndsAtANewPressAndLeavesTheKeyInTheRing) {
  platform::push_key(plain_key('x'));  // before the wait: does not end it
  device.key_at(2.0, plain_key('y'));
  platform::wait_key_or_seconds();
  EXPECT_NEAR(device.now(), 2.0, 0.011);
  EXPECT_EQ(platform::read_key(), "x");
  EXPECT_EQ(platform::read_key(), "y");
}

TEST_F(KeyboardRingTest, KeyWaitEndsOnAModifierAloneAndOnAPressTheFullRingDrops) {
  device.modifier_at(1.0);
  platform::wait_key_or_seconds();
  EXPECT_NEAR(device.now(), 1.0, 0.011);
  EXPECT_EQ(platform::read_key(), "");

  for (int i = 0; i < platform::kKeyRingSize; ++i) platform::push_key(plain_key('a'));
  device.key_at(3.0, plain_key('z'));
  platform::wait_key_or_seconds();
  EXPECT_NEAR(device.now(), 3.0, 0.011);
}

TEST_F(KeyboardRingTest, TimedKeyWaitGivesUpAfterItsSeconds) {
  platform::wait_key_or_seconds(1.5);
  EXPECT_NEAR(device.now(), 1.5, 0.011);
  device.key_at(2.0, plain_key('k'));
  platform::wait_key_or_seconds(10);
  EXPECT_NEAR(device.now(), 2.0, 0.011);
}

TEST_F(KeyboardRingTest, KeyWaitAndReadTouchNothingWhileAnErrorIsPending) {
  platform::push_key(plain_key('q'));
  platform::raise_error(9);
  const double start = device.now();
  platform::wait_key_or_seconds();
  EXPECT_EQ(device.now(), start);
  EXPECT_EQ(platform::read_key(), "");
  platform::reset_error_state();
  EXPECT_EQ(platform::read_key(), "q");
}

TEST_F(KeyboardRingTest, ClosingEndsAKeyWait) {
  device.close_at(1.0);
  EXPECT_THROW(platform::wait_key_or_seconds(), platform::ProgramExit);
  EXPECT_LT(device.now(), 1.02);
}

TEST_F(KeyboardRingTest, ExhaustedScriptDuringAKeyWaitNamesIt) {
  try {
    platform::wait_key_or_seconds();
    FAIL() << "the wait returned";
  } catch (const platform::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("a key"), std::string::npos) << e.what();
  }
}

TEST_F(KeyboardRingTest, ModifierLeavesAPauseInForce) {
  platform::request_pause();
  platform::push_modifier_press();
  EXPECT_TRUE(platform::paused());
  platform::push_key(plain_key('w'));  // ends the pause and is swallowed
  EXPECT_FALSE(platform::paused());
  EXPECT_EQ(platform::read_key(), "");
}

}  // namespace
