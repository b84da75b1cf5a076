// Reading keys into key_text and key_code, with and without waiting.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/keyboard.h"
#include "turn/keys.h"
#include "turn_fixture.h"

namespace {

using namespace game;
using turn_test::TurnTest;
using KeyReadingTest = TurnTest;

TEST_F(KeyReadingTest, PollingTakesKeysInOrderAndReportsNoneOnceTheRingIsEmpty) {
  platform::push_key(platform::plain_key('f'));
  platform::push_key(platform::scan_key(platform::kScanUp));
  poll_key();
  EXPECT_EQ(key_text, "f");
  EXPECT_EQ(key_code, 'f');
  poll_key();
  EXPECT_EQ(key_text, std::string("\0H", 2));  // the up arrow: a zero byte, then 72
  EXPECT_EQ(key_code, 72);
  poll_key();
  EXPECT_EQ(key_text, "");
  EXPECT_EQ(key_code, 0);
}

TEST_F(KeyReadingTest, WaitingEndsWithTheFirstKeyThatComes) {
  device.key_at(2.0, platform::plain_key(27));
  wait_key();
  EXPECT_GE(device.now(), 2.0);
  EXPECT_EQ(key_text, "\x1b");
  EXPECT_EQ(key_code, 27);
}

TEST_F(KeyReadingTest, WaitingWithNoKeyToComeFailsTheScriptRun) {
  EXPECT_THROW(wait_key(), platform::ScriptExhausted);
}

// An error left by the statement before the wait is reported, and then the wait goes on: every
// key reading stands aside while an error is pending, so the wait itself must take the report.
TEST_F(KeyReadingTest, AnErrorPendingWhenTheWaitBeginsIsReportedAndTheWaitGoesOn) {
  install_counting_trap();
  expect_error(9);
  platform::raise_error(9);
  device.key_at(0.5, platform::plain_key('a'));
  wait_key();
  EXPECT_EQ(trapped_errors(), std::vector<int>{9});
  EXPECT_EQ(key_text, "a");
}

}  // namespace
