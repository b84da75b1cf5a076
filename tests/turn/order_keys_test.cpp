// The keys of the order loop: space ends the move, "f" and "s" change the game speed within its
// bounds, "/" turns the threat rings, Esc ends the game on its end picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <unistd.h>

#include "display/view_reset.h"
#include "order_loop_fixture.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/png.h"
#include "platform/timing.h"

namespace {

namespace fs = std::filesystem;
using namespace game;
using platform::plain_key;
using platform::scan_key;

class OrderKeysTest : public turn_test::OrderLoopTest {
 protected:
  void SetUp() override {
    OrderLoopTest::SetUp();
    // In speed mode every pass goes on to the move check, so each call is one pass.
    speed_mode = 1;
  }

  struct Pass {
    Next next;
    double seconds;
  };
  // One pass with `key` typed before it, begun once the last pass's tones have played out.
  Pass pass_with(std::optional<uint16_t> key) {
    platform::delay_seconds(1);
    if (key) platform::push_key(*key);
    const double start = device.now();
    const Next next = run_order_loop();
    return {next, device.now() - start};
  }

  static std::string date_field() { return text_at(0, 24, 60, 20); }
};

// A folder searched first for the game's files, holding one end picture.
class EndPicture {
 public:
  // A picture of 40 by 20 pixels in colour 12, or a file that is no picture at all.
  explicit EndPicture(bool decodable)
      : root_(fs::temp_directory_path() / ("end_screen_test_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    const fs::path file = root_ / "end-screen.png";
    if (decodable) {
      const std::vector<uint8_t> pixels(40 * 20, 12);
      platform::write_png(file.string(), 40, 20, pixels.data(), platform::standard_palette());
    } else {
      std::ofstream(file) << "not a picture";
    }
    platform::set_extra_search_root(root_.string());
  }
  ~EndPicture() {
    platform::set_extra_search_root("");
    fs::remove_all(root_);
  }

 private:
  fs::path root_;
};

TEST_F(OrderKeysTest, SpaceEndsTheMoveWhereTheLastStoredStepLeftTheUnit) {
  units(1, kind::army, 0, unit_field::heading) = 135;
  units(1, kind::army, 0, unit_field::x) = 262;
  const Pass pass = pass_with(plain_key(' '));
  EXPECT_EQ(pass.next, Next::EndMove);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::heading), 0);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::x), 262);
  EXPECT_EQ(units(1, kind::army, 0, unit_field::y), 140);
  EXPECT_EQ(count("melody", "o2L8c"), 1);
  EXPECT_EQ(count("tone", "60 Hz 1 ticks"), 0);  // the pass ends before the aim
}

// Each key's new speed is shown in the date's place; the pause after it is a tenth of the new
// delay unit, measured against the same pass without the key.
TEST_F(OrderKeysTest, SpeedKeysHalveAndDoubleTheDelayWithinItsBounds) {
  struct Case {
    const char* name;
    uint16_t key;
    float before, after;
    const char* shown;  // nullptr: the date field is left alone
    double pause;
  };
  const Case cases[] = {
      {"f", plain_key('f'), 1, 0.5f, "Delay .5", 0.05},
      {"s", plain_key('s'), 1, 2, "Delay 2", 0.2},
      {"f from 0", plain_key('f'), 0, 0, "Delay 0", 0},
      {"s to the cap", plain_key('s'), 65536, 131072, "Delay 131072", 13107.2},
      {"s at the cap", plain_key('s'), 131072, 131072, "Delay 131072", 13107.2},
      {"s over the cap", plain_key('s'), 100000, 100000, "Delay 100000", 10000},
      {"s at the negative cap", plain_key('s'), -131072, -131072, "Delay-131072", 0},
      {"F", plain_key('F'), 1, 1, nullptr, 0},
      {"S", plain_key('S'), 1, 1, nullptr, 0},
      {"up", scan_key(platform::kScanUp), 1, 1, nullptr, 0},
      {"down", scan_key(platform::kScanDown), 1, 1, nullptr, 0},
  };
  // The slow speeds' passes take hours of the virtual clock: the script is not over meanwhile.
  device.at(1e9, [] {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delay_unit = c.before;
    const std::string date = date_field();
    const Pass with_key = pass_with(c.key);
    EXPECT_EQ(with_key.next, Next::MoveCheck);
    EXPECT_EQ(delay_unit, c.after);
    if (c.shown)
      EXPECT_EQ(date_field().substr(0, std::strlen(c.shown)), c.shown);
    else
      EXPECT_EQ(date_field(), date);
    const Pass without = pass_with(std::nullopt);
    EXPECT_NEAR(with_key.seconds - without.seconds, c.pause, 0.0015);
  }
}

TEST_F(OrderKeysTest, OneKeyIsTakenInEachPass) {
  platform::push_key(plain_key('s'));
  platform::push_key(plain_key('s'));
  platform::push_key(plain_key(' '));
  EXPECT_EQ(run_order_loop(), Next::MoveCheck);
  EXPECT_EQ(delay_unit, 2);
  EXPECT_EQ(run_order_loop(), Next::MoveCheck);
  EXPECT_EQ(delay_unit, 4);
  EXPECT_EQ(run_order_loop(), Next::EndMove);
}

// The slash turns the overlay the wheel chose the other way, and keeps it so through the pointer
// reads of later passes, until the view is reset to the whole world.
TEST_F(OrderKeysTest, SlashTurnsTheThreatRingsUntilTheViewIsReset) {
  const auto zoom_line = [] { return text_at(0, 24, 40, 20); };
  EXPECT_EQ(pass_with(plain_key('/')).next, Next::MoveCheck);
  EXPECT_EQ(msr_on, 1);
  pass_with(std::nullopt);
  EXPECT_EQ(msr_on, 1);
  EXPECT_EQ(zoom_line(), " Zoom 0\x17 MSR on     ");
  platform::queue_mouse_wheel(true);  // the wheel still switches it, from where "/" put it
  pass_with(std::nullopt);
  EXPECT_EQ(wheel_count, 1);
  EXPECT_EQ(msr_on, 0);
  pass_with(plain_key('/'));
  EXPECT_EQ(msr_on, 1);
  pass_with(plain_key('/'));
  EXPECT_EQ(msr_on, 0);
  pass_with(std::nullopt);
  EXPECT_EQ(msr_on, 0);
  EXPECT_EQ(zoom_line(), " Zoom 0\x17" + std::string(12, ' '));
  reset_view();
  EXPECT_EQ(msr_on, 1);
  pass_with(std::nullopt);
  EXPECT_EQ(msr_on, 1);
}

// Esc, and every key whose last byte is 27 (Alt+] gives a zero byte and 27), shows the end
// picture at the screen's corner, waits for a key and ends the program with code 0.
TEST_F(OrderKeysTest, EscShowsTheEndPictureWaitsForAKeyAndEndsTheGame) {
  const EndPicture picture(true);
  for (uint16_t key : {plain_key(27), scan_key(27)}) {
    SCOPED_TRACE(key);
    const double until = device.now() + 5;
    device.key_at(until, plain_key('x'));
    platform::push_key(key);
    try {
      run_order_loop();
      ADD_FAILURE() << "the game went on";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_GE(device.now(), until);
    EXPECT_LT(end_screen_image, -1);
    EXPECT_EQ(pixel(0, 0, 0), 12);
    EXPECT_EQ(pixel(0, 39, 19), 12);
    EXPECT_EQ(pixel(0, 40, 19), 1);  // the sea beside it
    EXPECT_EQ(pixel(0, 40, 0), 2);   // and the map's frame
    platform::copy_page(3, 0);
  }
}

TEST_F(OrderKeysTest, ABrokenEndPictureLeavesTheScreenAndReportsNothing) {
  const EndPicture picture(false);
  device.key_at(device.now() + 5, plain_key('x'));
  platform::push_key(plain_key(27));
  const std::vector<uint8_t> map = rows_of(0, 0, 351);
  try {
    run_order_loop();
    ADD_FAILURE() << "the game went on";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(end_screen_image, -1);
  EXPECT_EQ(rows_of(0, 0, 351), map);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_EQ(platform::get_error_code(), 0);
}

}  // namespace
