// Reading the number at the start of a text.
#include "platform/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "support/platform_test.h"

namespace {

using testing_support::PlatformTest;
using ParseNumberTest = PlatformTest;

// Blanks and tabs are skipped even between decimal digits, so "1 2 3" is 123, but a line break
// ends the number. An exponent mark with no digits after it is dropped. After &H or &O a blank
// ends the reading, and the digits fill a signed 64-bit pattern, so sixteen F's are -1.
TEST_F(ParseNumberTest, ParseNumberReadsTheLeadingNumber) {
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    const char* text;
    long double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"0-5", 0},
      {"- 5", -5},
      {"  +7", 7},
      {"\t1 2 3", 123},
      {".5", 0.5L},
      {"1e2", 100},
      {"1d2", 100},
      {"1E-2", 0.01L},
      {"1e", 1},
      {"1e+", 1},
      {"E5", 0},
      {"-0", 0},
      {"0e999999", 0},
      {"2.5.3", 2.5L},
      {"1e2.5", 100},
      {"3\r\n4", 3},
      {"--5", 0},
      {"1e0000000000000000000002", 100},  // leading exponent zeros do not count
      {"1e1234567890123456789", inf},     // the 19th exponent digit ends it
      {"1e99999", inf},
      {"-1e99999", -inf},
      {"123456789012345678901234567890", 123456789012345678901234567890.0L},
      {"&H10", 16},
      {"&h1f", 31},
      {"&O17", 15},
      {"&o", 0},
      {"&", 0},
      {"&X5", 0},
      {"  &H 5", 0},
      {"&HFFFFFFFFFFFFFFFF", -1},
      {"&H0000000000000000001", 1},
      {"&O1777777777777777777777", -1},
      {"5&H10", 5},
  };
  for (const auto& c : cases) {
    // Each text starts with no error pending, so a failure below belongs to the text it names. A
    // decimal too large gives infinity and still raises nothing.
    platform::reset_error_state();
    EXPECT_EQ(platform::parse_number(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(platform::pending_error_code(), 0) << c.text;
  }
  // Extended precision: every digit takes part.
  EXPECT_EQ(platform::parse_number("0.1"), 0.1L);
  EXPECT_GT(platform::parse_number("1e-4950"), 0.0L);  // a subnormal, not zero
}

TEST_F(ParseNumberTest, ParseNumberOverflowsBasedNumbersPast64Bits) {
  // Both texts are exactly 2^64, the first value past 64 bits: 16^16 in hexadecimal and 2 * 8^21
  // in octal.
  for (const char* text : {"&H10000000000000000", "&O2000000000000000000000"}) {
    platform::reset_error_state();
    EXPECT_EQ(platform::parse_number(text), 0) << text;
    EXPECT_EQ(platform::pending_error_code(), 6) << text;
    // The reading without the error tells the overflow apart from a plain 0.
    platform::reset_error_state();
    // This reader reports the overflow in its result and leaves no error pending, while
    // parse_number raises error 6 for the same text.
    const platform::LeadingNumber number = platform::read_leading_number(text);
    EXPECT_TRUE(number.overflow) << text;
    EXPECT_EQ(number.value, 0) << text;
    EXPECT_EQ(platform::pending_error_code(), 0) << text;
  }
  // These must not be flagged: the largest 64-bit patterns, a hexadecimal text longer than sixteen
  // digits only through its leading zeros, a plain 0, and a decimal that becomes infinity. For
  // them both readers must agree.
  for (const char* text : {"&HFFFFFFFFFFFFFFFF", "&O1777777777777777777777",
                           "&H00000000000000000007", "0", "1e99999"}) {
    const platform::LeadingNumber number = platform::read_leading_number(text);
    EXPECT_FALSE(number.overflow) << text;
    EXPECT_EQ(number.value, platform::parse_number(text)) << text;
    EXPECT_EQ(platform::pending_error_code(), 0) << text;
  }
}

}  // namespace
