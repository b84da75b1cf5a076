// Key reads, key waits and the player's key repeat, on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

// The repeat by what is known of how long the key was held: the moments the window system tells,
// where it tells them, and otherwise the looks at the events that found the key still down; never
// the span between the moments its events were taken.
TEST_F(KeyboardRingTest, AKeyRepeatsForAsLongAsItIsKnownHeld) {
  using Made = std::optional<uint32_t>;
  enum Step { press, newer_press, look, release };
  struct Timed {
    Step step;
    double taken_ms;  // a press's taken moment, or a look's
    Made made_ms;
  };
  struct Case {
    const char* what;
    std::vector<Timed> steps;
    int repeats;
  };
  const Case cases[] = {
      {"taken apart, no moments told", {{press, 1000, {}}, {release, 1600, {}}}, 0},
      {"a look past the first delay found it down",
       {{press, 1000, {}}, {look, 1400, {}}, {look, 1600, {}}, {release, 1600, {}}},
       4},
      {"moments told: held 515 ms, taken together",
       {{press, 1000, Made{5000}}, {release, 1000, Made{5515}}},
       1},
      {"moments told: held 490 ms, taken 600 apart",
       {{press, 1000, Made{5000}}, {release, 1600, Made{5490}}},
       0},
      {"a look's repeats, then the told release's",
       {{press, 1000, Made{5000}}, {look, 1560, {}}, {release, 1600, Made{5600}}},
       4},
      {"a newer key at its told moment",
       {{press, 1000, Made{5000}}, {newer_press, 1600, Made{5560}}},
       2},
      {"a newer key, no moment told", {{press, 1000, {}}, {newer_press, 1600, {}}}, 0},
      {"a release told before its press: not its own",
       {{press, 1000, Made{5000}}, {release, 1600, Made{4000}}},
       0},
      {"the clock's wrap between press and release",
       {{press, 1000, Made{0xFFFFFF00u}}, {release, 1000, Made{0x00000100u}}},
       1},
  };
  for (const Case& c : cases) {
    platform::clear_keys();
    platform::KeyRepeat repeat;
    for (const Timed& t : c.steps) {
      switch (t.step) {
        case press:
          repeat.press(1, plain_key('a'), t.taken_ms, t.made_ms);
          break;
        case newer_press:
          repeat.press(2, plain_key('b'), t.taken_ms, t.made_ms);
          break;
        case look:
          repeat.tick(t.taken_ms, true);
          break;
        case release:
          repeat.release(1, t.made_ms);
          break;
      }
    }
    int repeats = 0;
    for (uint16_t key = 0; platform::take_key(key);) {
      EXPECT_EQ(key, plain_key('a')) << c.what;
      ++repeats;
    }
    EXPECT_EQ(repeats, c.repeats) << c.what;
  }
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
