// Rounding, integer division, roots, number text and the random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "support/platform_test.h"

namespace {

using platform::Real;
using testing_support::PlatformTest;
using NumbersTest = PlatformTest;

// A number that is not negative gets a blank where the minus sign would go, and -0 counts as 0.
// Plain notation lasts while seven digits can show the value: 1234567 stays whole, while 12345678
// is rounded to 1.234568E+07. Below 1 the limit is seven places after the point, so 1e-7 is still
// written out, but .01234567 would take eight and goes to an exponent.
TEST(FormatSingle, Table) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, " .5"},
      {1e7f, " 1E+07"},
      {-0.0f, " 0"},
      {0.0f, " 0"},
      {3.1415927f, " 3.141593"},
      {100000.0f, " 100000"},
      {-1.5f, "-1.5"},
      {1.0f / 3.0f, " .3333333"},
      {1e-9f, " 1E-09"},
      {1e6f, " 1000000"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {0.1234567f, " .1234567"},
      {0.01234567f, " 1.234567E-02"},
      {1e-7f, " .0000001"},
      {1e-8f, " 1E-08"},
      {-7.0f, "-7"},
      {2.5e-5f, " .000025"},
      {3.4028235e38f, " 3.402823E+38"},
      {1.401298e-45f, " 1.401298E-45"},
      {10.0f, " 10"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::format_single(c.value), c.text) << c.value;
  EXPECT_EQ(platform::format_integer(-3), "-3");
  EXPECT_EQ(platform::format_integer(42), " 42");
}

// The cases near 2^62 need the full precision of Real, since a double cannot hold a half at that
// size. 4611686018427387903.5 lies between an odd and an even integer and goes up to the even one,
// while 4611686018427387904.5 goes down to that same integer.
TEST_F(NumbersTest, RoundingIsHalfToEven) {
  struct Case {
    Real x;
    int64_t want;
  } cases[] = {{2.5L, 2},
               {3.5L, 4},
               {-2.5L, -2},
               {0.5L, 0},
               {1.5L, 2},
               {-0.5L, 0},
               {2.4999L, 2},
               {-3.5L, -4},
               {7.0L, 7},
               // Either side of 2^62, and the last magnitudes an int64_t holds.
               {4611686018427387903.5L, 4611686018427387904},
               {4611686018427387904.5L, 4611686018427387904},
               {-4611686018427387905.5L, -4611686018427387906},
               {9223372036854775807.0L, INT64_MAX},
               {-9223372036854775808.0L, INT64_MIN}};
  for (const auto& c : cases) EXPECT_EQ(platform::to_integer(c.x), c.want) << double(c.x);
  // Both ends of the int64_t range are in the table, so this also shows that reaching them raises
  // no overflow.
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_EQ(platform::to_integer(std::numeric_limits<Real>::quiet_NaN()), 0);
  EXPECT_EQ(platform::pending_error_code(), 6);
  // The 6 raised by the NaN must not be left pending, or the check after the next conversion could
  // pass on it.
  platform::handle_pending_events();
  EXPECT_EQ(platform::to_integer(9223372036854775807.5L), 0);  // rounds up to 2^63
  EXPECT_EQ(platform::pending_error_code(), 6);
}

TEST_F(NumbersTest, FloorGoesTowardMinusInfinity) {
  EXPECT_EQ(platform::floor(-0.5L), -1.0L);
  EXPECT_EQ(platform::floor(2.9L), 2.0L);
  EXPECT_EQ(platform::floor(-3.0L), -3.0L);
}

// The 7.5 case shows the rounding of operands: 7.5 becomes 8 and 8 / 2 is 4, where dividing first
// would give 3.75 and truncate to 3. The -15 by 4 case shows the truncation: -3.75 becomes -3, not
// the floor, -4.
TEST_F(NumbersTest, IntegerDivisionRoundsOperandsThenTruncates) {
  struct Case {
    Real a, b;
    int64_t want;
  } cases[] = {{-15, 16, 0},    {15, 4, 3},   {-15, 4, -3}, {7.5L, 2, 4},
               {2.5L, 1.5L, 1}, {10, -3, -3}, {5, 2.5L, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::int_divide(c.a, c.b), c.want) << double(c.a) << " \\ " << double(c.b);
}

TEST_F(NumbersTest, DivisionByZeroEndsTheProgramWithItsBox) {
  try {
    platform::int_divide(3, 0.4L);  // 0.4 rounds to 0
    // Reached only if the division returns; the exit is expected as an exception.
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  auto boxes = device.records_of("box");
  // Stops the test here when the count is wrong, because the next line indexes the first record.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].detail, "Critical Error|Division by zero");
}

TEST_F(NumbersTest, RootAndPowerDomainErrors) {
  EXPECT_EQ(platform::compute_square_root(16), 4);
  EXPECT_EQ(platform::compute_power(-2, 3), -8);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_EQ(platform::compute_square_root(-1), 0);
  EXPECT_EQ(platform::pending_error_code(), 5);
  // Clears the root's error, so that the 5 checked below can only come from the power.
  platform::reset_error_state();
  // A negative base is accepted with a whole exponent, as in -2 to the 3rd above. With a
  // fractional one the result is 0 and an error, not the real cube root -2.
  EXPECT_EQ(platform::compute_power(-8, 1.0L / 3), 0);
  EXPECT_EQ(platform::pending_error_code(), 5);
}

TEST_F(NumbersTest, RandomFromStartState) {
  // state' = (state * 16598013 + 12820163) mod 2^24, worked out by hand from 327680.
  uint32_t s = platform::kRandomStartState;
  // The first step from 327680 gives 11837123, and 11837123 / 2^24 is about 0.7055475, the value
  // checked at the end. A state below 2^24 fits a float exactly, so the draws can be compared for
  // equality.
  for (int i = 0; i < 5; ++i) {
    s = static_cast<uint32_t>((uint64_t{s} * 16598013u + 12820163u) % 16777216u);
    EXPECT_EQ(platform::generate_random(), static_cast<float>(s) / 16777216.0f);
    EXPECT_EQ(platform::random_state(), s);
  }
  // Five draws have moved the state on, so it is put back to get the first draw again.
  platform::set_random_state(platform::kRandomStartState);
  EXPECT_FLOAT_EQ(platform::generate_random(), 0.7055475f);
}

TEST_F(NumbersTest, SeedMixesHighWordIntoState) {
  platform::set_random_state(0x123456);
  // 43200.5 = 0x40E5181000000000: h = 0x40E51810, h ^ (h >> 16) = 0x40E558F5.
  platform::seed_random(43200.5);
  // The low 16 bits of the mixed word replace the upper two bytes of the state, and its lowest
  // byte stays: 0x123456 becomes 0x58F556. The result of seeding therefore depends on the state
  // before it.
  EXPECT_EQ(platform::random_state(), 0x58F5u * 256u + 0x56u);
  // Kept before the draw, which replaces the state.
  const uint32_t seeded = platform::random_state();
  platform::generate_random();
  EXPECT_EQ(platform::random_state(),
            static_cast<uint32_t>((uint64_t{seeded} * 16598013u + 12820163u) % 16777216u));
}

}  // namespace
