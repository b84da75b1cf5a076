// Table bounds: every subscript rounded and checked in its own dimension.
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/table.h"
#include "support/platform_test.h"

namespace {

using testing_support::PlatformTest;
using TableTest = PlatformTest;

platform::Table<float, 30, 5> cities;
platform::Table<std::string, 10> names;

TEST_F(TableTest, SubscriptsOutsideTheirDimensionRecordError9) {
  struct Case {
    float i, j;
    bool ok;
  } cases[] = {{30, 5, true},       {0, 0, true},     {31, 0, false},
               {0, 6, false},       {-1, 0, false},   {30.5f, 0, true},
               {29.5f, 5.4f, true}, {-0.5f, 0, true}, {5, 5.5f, false}};
  for (const auto& c : cases) {
    platform::reset_error_state();
    cities(c.i, c.j) = 7;
    EXPECT_EQ(platform::pending_error_code(), c.ok ? 0 : 9) << c.i << "," << c.j;
  }
}

TEST_F(TableTest, FailedReadGivesZeroAndFailedStoreIsDropped) {
  cities.fill(0);
  cities(31, 0) = 5;  // would land on (0..1) rows if the table were one dimension
  EXPECT_EQ(platform::pending_error_code(), 9);
  EXPECT_EQ(cities(31, 0), 0);
  for (std::size_t i = 0; i < cities.size(); ++i) EXPECT_EQ(cities.data()[i], 0) << i;
  names(11) = "x";
  EXPECT_EQ(names(11), "");
  names(10) = "last";
  EXPECT_EQ(names(10), "last");
}

TEST_F(TableTest, ErrorLineIsTheFailingSubscriptsLine) {
  platform::reset_error_state();
  const int line = __LINE__ + 1;
  float v = cities(0, 99);
  (void)v;
  EXPECT_EQ(platform::pending_error_code(), 9);
  // The line only reaches get_error_line through the trap; check the pending record there.
  static int seen_line = 0;
  platform::install_error_trap([] { seen_line = platform::get_error_line(); });
  platform::handle_pending_events();
  EXPECT_EQ(seen_line, line);
}

}  // namespace
