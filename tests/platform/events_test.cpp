// The boundary: first error wins, the trap, pause, close and timed waits on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/runtime.h"
#include "platform/timing.h"
#include "support/platform_test.h"

namespace {

using testing_support::PlatformTest;
using EventsTest = PlatformTest;

std::vector<int> g_trapped;

void recording_trap() {
  g_trapped.push_back(platform::get_error_code());
}

class BoundaryTest : public PlatformTest {
 protected:
  void SetUp() override {
    g_trapped.clear();
    platform::install_error_trap(recording_trap);
  }
};

TEST_F(BoundaryTest, FirstErrorSinceTheBoundaryWinsAndIsTrappedOnce) {
  platform::raise_error(9);
  platform::raise_error(5);
  platform::handle_pending_events();
  platform::handle_pending_events();
  EXPECT_EQ(g_trapped, std::vector<int>{9});
  EXPECT_EQ(platform::get_error_code(), 0);  // cleared when the trap resumes
  platform::raise_error(5);
  platform::handle_pending_events();
  EXPECT_EQ(g_trapped, (std::vector<int>{9, 5}));
}

void nesting_trap() {
  g_trapped.push_back(platform::get_error_code());
  platform::raise_error(6);  // inside the trap: not trapped again, the platform's box instead
  platform::handle_pending_events();
}

TEST_F(BoundaryTest, ErrorInsideTheTrapGetsThePlatformBox) {
  platform::install_error_trap(nesting_trap);
  platform::raise_error(9);
  platform::handle_pending_events();
  EXPECT_EQ(g_trapped, std::vector<int>{9});
  auto boxes = device.records_of("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].detail.substr(0, 17), "Unhandled Error #");
  EXPECT_NE(boxes[0].detail.find("Overflow"), std::string::npos);
  EXPECT_FALSE(platform::handling_error());
}

TEST_F(BoundaryTest, WithoutTrapAnsweringNoEndsTheProgram) {
  platform::remove_error_trap();
  device.set_box_answer(false);
  platform::raise_error(9);
  EXPECT_THROW(platform::handle_pending_events(), platform::ProgramExit);
  auto boxes = device.records_of("box");
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& box = boxes[0].detail;
  EXPECT_EQ(box.rfind("Unhandled Error #9|Line: ", 0), 0u) << box;
  EXPECT_NE(box.find("\nSubscript out of range\nContinue?"), std::string::npos) << box;
}

TEST_F(EventsTest, DelayTruncatesToWholeMillisecondsAndChecksItsRange) {
  struct Case {
    platform::Real seconds;
    double waited;
    int error;
  } cases[] = {
      {8.0L / 60, 0.133, 0}, {0.0009L, 0, 0}, {0.0015L, 0.001, 0},  {0, 0, 0},
      {1.5L, 1.5, 0},        {-0.001L, 0, 5}, {2147483.648L, 0, 5}, {2147483.647L, 2147483.647, 0}};
  for (const auto& c : cases) {
    platform::reset_error_state();
    const double start = device.now();
    platform::delay_seconds(c.seconds);
    EXPECT_NEAR(device.now() - start, c.waited, c.waited > 1e6 ? 0.002 : 1e-9) << double(c.seconds);
    EXPECT_EQ(platform::pending_error_code(), c.error) << double(c.seconds);
  }
}

TEST_F(EventsTest, DelayDoesNothingWhileAnErrorIsPending) {
  platform::raise_error(9);
  const double start = device.now();
  platform::delay_seconds(2);
  EXPECT_EQ(device.now(), start);
}

TEST_F(EventsTest, ClockCountsTicksOf18Point2) {
  device.set_time_of_day(100.0);
  const float t = platform::read_clock();
  EXPECT_NEAR(t, std::floor(100.0 * 18.2) / 18.2, 1e-3);
  EXPECT_LE(t, 100.0f);
}

TEST_F(EventsTest, PauseHaltsUntilAnotherKeyWhichIsSwallowed) {
  device.pause_at(0.1);
  device.pause_at(0.5);  // a second Pause keeps the game halted
  device.key_at(2.0, platform::plain_key('x'));
  device.key_at(2.5, platform::plain_key('y'));
  platform::delay_seconds(0.2);  // not cut short by the pause
  EXPECT_NEAR(device.now(), 0.2, 1e-6);
  platform::handle_pending_events();  // halts here
  EXPECT_GE(device.now(), 2.0);
  EXPECT_LT(device.now(), 2.5);
  EXPECT_EQ(platform::read_key(), "");  // 'x' was swallowed
  platform::delay_seconds(1);
  EXPECT_EQ(platform::read_key(), "y");
}

TEST_F(EventsTest, KeyBeforeTheBoundaryEndsThePauseWithoutHalting) {
  platform::request_pause();
  platform::push_key(platform::plain_key('x'));
  const double start = device.now();
  platform::handle_pending_events();
  EXPECT_LT(device.now() - start, 0.01);
  EXPECT_EQ(platform::read_key(), "");
}

// A close ends a pause where it comes, and the program with it; a frame asked for in a pause is
// served there and the pause runs its whole length.
TEST_F(EventsTest, ACloseEndsAPauseAtOnceAndAFrameDoesNot) {
  const double start = device.now();
  device.at(start + 1.0, [] {
    platform::plot_pixel(1, 1, 4);
    platform::request_frame();
  });
  platform::delay_seconds(3);
  EXPECT_NEAR(device.now() - start, 3.0, 1e-9);
  EXPECT_FALSE(platform::visible_picture_changed());

  const double closed = device.now() + 1;
  device.close_at(closed);
  int code = -1;
  try {
    platform::delay_seconds(1000);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(device.now(), closed, 1e-9);
  EXPECT_TRUE(platform::exit_ready());
  platform::reset_event_state();
}

TEST_F(EventsTest, KeyRingHoldsFifteenAndDropsTheRest) {
  for (int i = 0; i < 20; ++i) platform::push_key(platform::plain_key('a' + i));
  std::string got;
  for (std::string k; !(k = platform::read_key()).empty();) got += k;
  EXPECT_EQ(got, "abcdefghijklmno");
  platform::push_key(platform::scan_key(72));
  EXPECT_EQ(platform::read_key(), std::string("\0H", 2));
}

TEST_F(EventsTest, ExhaustedScriptNamesTheWait) {
  try {
    for (;;) {
      device.waiting("wait_key");
      platform::delay_seconds(1);
    }
  } catch (const platform::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("wait_key"), std::string::npos);
  }
}

// A device whose naps only count, to see when a wait for the player would sleep at all.
class NapCounter final : public platform::Device {
 public:
  int naps = 0;
  double now() override { return 0; }
  double time_of_day() override { return 0; }
  void sleep(double) override {}
  void nap(double, bool (*)()) override { ++naps; }
  bool message_box(const std::string&, const std::string&, platform::MessageBoxKind) override {
    return true;
  }
};

TEST(NapTest, AWaitForThePlayerSleepsUnlessAKeyOrACloseIsWaiting) {
  struct Case {
    const char* what;
    std::function<void()> before;
    bool sleeps;
  };
  const Case cases[] = {
      {"nothing waiting", [] {}, true},
      {"a pause waits for the next boundary", [] { platform::request_pause(); }, true},
      {"so does an error", [] { platform::raise_error(5); }, true},
      {"a frame of the same picture", [] { platform::request_frame(); }, true},
      {"a close", [] { platform::request_close(); }, false},
      {"a key pressed since the caller looked", [] { platform::push_key('a'); }, false},
      {"a modifier pressed", [] { platform::push_modifier_press(); }, false},
      {"a mouse motion", [] { platform::queue_mouse_motion(5, 6, 5, 6); }, false},
      {"a mouse button", [] { platform::queue_mouse_button(platform::kMouseLeft, true, 0, 0); },
       false},
      {"a frame of a changed picture, which goes out before the nap",
       [] {
         platform::plot_pixel(1, 1, 4);
         platform::request_frame();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::reset_runtime();
    NapCounter counter;
    platform::set_device(&counter);
    platform::publish_frame();  // the window has the picture as it stands
    const uint64_t seen = platform::player_input_count();
    c.before();
    platform::nap_serving_frames(1.0, seen);
    EXPECT_EQ(counter.naps, c.sleeps ? 1 : 0);
    EXPECT_FALSE(platform::visible_picture_changed());  // a wanted frame is served either way
    platform::set_device(nullptr);
  }
  platform::reset_runtime();
}

// The presentation, woken for the last frame, may not yet have said that it waits again as the
// game draws on and begins to wait for the player: the picture the game waits with goes out all
// the same, and the presentation finds it when it looks before it waits. Left for a request, it
// would show only once the nap was over, a second after the click that changed it.
TEST(NapTest, AWaitForThePlayerHandsOverItsChangedPictureWhetherOrNotThePresentationWaits) {
  for (const bool presentation_waits : {true, false}) {
    SCOPED_TRACE(presentation_waits ? "the presentation waits" : "it is between two passes");
    platform::reset_runtime();
    NapCounter counter;
    platform::set_device(&counter);
    platform::Frame shown;
    uint64_t seen = 0;
    platform::publish_frame();
    platform::take_frame(shown, seen);  // the window has the picture as it stands
    platform::plot_pixel(1, 1, 4);
    platform::set_presenter_waiting(presentation_waits);
    platform::nap_serving_frames(1.0, platform::player_input_count());
    EXPECT_EQ(counter.naps, 1);
    EXPECT_TRUE(platform::take_frame(shown, seen));
    EXPECT_FALSE(platform::visible_picture_changed());
    platform::set_device(nullptr);
  }
  platform::reset_runtime();
}

// On the test device a nap runs the script on to the step that gives the game something to do,
// and ends at that step's own time; a pause or an error leaves it to run its length.
TEST(NapTest, OnTheTestDeviceAWakerEndsTheNapAtItsOwnTimeAndAPauseOrAnErrorDoesNot) {
  struct Case {
    const char* what;
    std::function<void()> at_one_second;
    double woken_at;
  };
  const Case cases[] = {
      {"a key", [] { platform::push_key('a'); }, 1.0},
      {"a mouse motion", [] { platform::queue_mouse_motion(5, 6, 5, 6); }, 1.0},
      {"a mouse button", [] { platform::queue_mouse_button(platform::kMouseRight, true, 0, 0); },
       1.0},
      {"a close", [] { platform::request_close(); }, 1.0},
      {"a frame of a changed picture",
       [] {
         platform::plot_pixel(1, 1, 4);
         platform::request_frame();
       },
       1.0},
      {"a pause", [] { platform::request_pause(); }, 5.0},
      {"an error", [] { platform::raise_error(5); }, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessDevice device;
    platform::publish_frame();
    device.at(1.0, c.at_one_second);
    platform::nap_serving_frames(5.0, platform::player_input_count());
    EXPECT_DOUBLE_EQ(device.now(), c.woken_at);
  }
}

}  // namespace
