// Guard orders: which units may hold where, and the activation that releases guarded units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/map_fixture.h"
#include "logistics/guard.h"
#include "platform/draw.h"
#include "platform/mouse.h"
#include "setup/init_tables.h"
#include "state/game_state.h"

namespace {

using namespace game;

// Two calls are under test: set_guard(), which puts the acting unit on guard or refuses, and
// activate_guarded(), a loop that looks for a guarded unit near the pointer, releases it on a left
// click and runs until the right button is pressed on the map. Tests write units to the table,
// copy one into the acting_ globals with act_as() when set_guard() needs them, and queue or
// schedule the mouse before the call. Results are read from the table, the sel_ globals, the
// sounds and the device's clock.
constexpr int kLeft = 1;
constexpr int kRight = 2;

class GuardTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    init_tables();
    empire_name(1) = "HUNK ";
    empire_color(1) = 12;
    draw_color = 12;
    // One delay unit lasts one second here, so pauses can be written as seconds.
    delay_unit = 1;
    human_delay = 1;
    acting_empire = 1;
  }

  static void place(int k, int number, float x, float y, float guard = 0) {
    units(1, k, number, unit_field::x) = x;
    units(1, k, number, unit_field::y) = y;
    units(1, k, number, unit_field::guard) = guard;
  }
  // Copies the unit from the table, so the table has to be complete first: a heading written after
  // this call would not reach acting_heading.
  static void act_as(int k, int number) {
    acting_kind = static_cast<float>(k);
    acting_number = static_cast<float>(number);
    acting_x = units(1, k, number, unit_field::x);
    acting_y = units(1, k, number, unit_field::y);
    acting_heading = units(1, k, number, unit_field::heading);
    acting_guard = units(1, k, number, unit_field::guard);
  }
  // Mouse records queued now, read by the next poll.
  static void pointer_at(int x, int y) {
    const platform::MouseEvent from = platform::newest_mouse_event();
    platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
  }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of("sound")) out.push_back(r.detail);
    return out;
  }
  // Matches part of the file name, so the folder can be left out; -1 means the sound was not
  // heard.
  double first_sound_at(const std::string& file) const {
    for (const auto& r : device.records_of("sound"))
      if (r.detail.find(file) != std::string::npos) return r.at;
    return -1;
  }
};

struct HoldCase {
  int kind;
  int ground;  // the colour under the unit
  int carrier_kind;
  bool held;
};

TEST_F(GuardTest, AircraftHoldOverTheSeaOnlyAboardACarrierAndBombersNever) {
  // Only sea, colour 1, leads to a refusal. There fighters and fighter-bombers hold only when
  // their carrier's kind is a carrier, bombers not even then, while the ground and sea units and
  // the missile hold. Coast, land and the colour -1 outside the map stop none of the aircraft
  // tried.
  const HoldCase cases[] = {
      {kind::fighter, 1, 0, false},
      {kind::fighter, 1, kind::carrier, true},
      {kind::fighter_bomber, 1, 0, false},
      {kind::fighter_bomber, 1, kind::carrier, true},
      {kind::fighter_bomber, 1, kind::ship, false},
      {kind::bomber, 1, kind::carrier, false},
      {kind::bomber, 8, 0, true},
      {kind::fighter, 8, 0, true},
      {kind::fighter, 2, 0, true},
      {kind::bomber, -1, 0, true},
      {kind::army, 1, kind::ship, true},
      {kind::ship, 8, 0, true},
      {kind::sub, 1, 0, true},
      {kind::icbm, 1, 0, true},
      {kind::boomer, 1, 0, true},
      {kind::carrier, 1, 0, true},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on " << c.ground);
    units.fill(0);
    acting_empire = 1;
    // The device keeps the sounds of earlier cases, so only those after this count belong to this
    // one.
    const size_t heard_before = sounds().size();
    // Land at (250, 140), sea at (50, 50), a coast pixel at (400, 300), outside the map below.
    const float x = c.ground == 8 ? 250 : c.ground == 2 ? 400 : 50;
    const float y = c.ground == 8 ? 140 : c.ground == 2 ? 300 : c.ground == -1 ? 420 : 50;
    if (c.ground == 2) {
      platform::select_pages(screen_image, 3, 0);
      platform::plot_pixel(400, 300, 2);
    }
    place(c.kind, 4, x, y);
    units(1, c.kind, 4, unit_field::carrier_kind) = static_cast<float>(c.carrier_kind);
    // A heading other than 0 tells the outcomes apart: cleared when the unit holds, untouched on a
    // refusal. It has to be written before act_as().
    units(1, c.kind, 4, unit_field::heading) = 135;
    act_as(c.kind, 4);
    const double start = device.now();
    set_guard();
    EXPECT_EQ(ground_color, c.ground);
    EXPECT_EQ(units(1, c.kind, 4, unit_field::guard), c.held ? 1 : 0);
    EXPECT_EQ(acting_guard, c.held ? 1 : 0);
    EXPECT_EQ(units(1, c.kind, 4, unit_field::heading), c.held ? 0 : 135);
    EXPECT_EQ(acting_heading, c.held ? 0 : 135);
    // The on-guard voice and one delay unit, or nothing at all for a refusal.
    const std::vector<std::string> all = sounds();
    const std::vector<std::string> heard(all.begin() + static_cast<long>(heard_before), all.end());
    EXPECT_EQ(heard, c.held ? std::vector<std::string>{"sound\\Vonguard.wav"}
                            : std::vector<std::string>{});
    EXPECT_NEAR(device.now() - start, c.held ? 1.0 : 0.0, 0.01);
  }
}

TEST_F(GuardTest, TheRightLatchOpensTheActivationAndPutsNoUnitOnGuard) {
  place(kind::army, 2, 250, 140);
  act_as(kind::army, 2);
  bar_left = 1;  // both buttons were down at the press: the right one decides
  bar_right = 1;
  pointer_at(320, 200);
  // Held at the first poll, this ends the activation that set_guard() opens; without it the loop
  // would keep waiting.
  platform::queue_mouse_button(platform::kMouseRight, true, 320, 200);
  set_guard();
  EXPECT_EQ(bar_left, 0);
  EXPECT_EQ(bar_right, 0);
  EXPECT_EQ(acting_guard, 0);
  EXPECT_EQ(units(1, kind::army, 2, unit_field::guard), 0);
  // The melody shows that the activation was opened; the lack of sounds shows that no unit went on
  // guard or was released.
  ASSERT_FALSE(device.records_of("melody").empty());
  EXPECT_TRUE(sounds().empty());
}

struct PickCase {
  const char* what;
  std::vector<std::vector<float>> guarded;  // kind, number, x, y, guard
  int mouse_x, mouse_y;
  float kind, number, dist;  // the pick; dist 16 when none
};

TEST_F(GuardTest, TheNearestGuardedUnitStrictlyWithinSixteenPixelsIsPicked) {
  // A unit counts only below 16 pixels in a straight line: 11 and 11 give the root of 242, about
  // 15.56, while 12 and 12 give the root of 288, about 16.97. Equal distances go by kind and then
  // by number, whatever the order of the rows. The seam case measures 636 pixels straight across.
  const PickCase cases[] = {
      {"under the pointer", {{1, 3, 250, 140, 1}}, 250, 140, 1, 3, 0},
      {"15 to the right", {{1, 3, 265, 140, 1}}, 250, 140, 1, 3, 15},
      {"16 to the right", {{1, 3, 266, 140, 1}}, 250, 140, 0, 0, 16},
      {"16 above", {{1, 3, 250, 124, 1}}, 250, 140, 0, 0, 16},
      {"11 across and 11 down", {{2, 1, 261, 151, 1}}, 250, 140, 2, 1, 15.556349f},
      {"12 across and 12 down", {{2, 1, 262, 152, 1}}, 250, 140, 0, 0, 16},
      {"a tie goes to the lower kind",
       {{6, 0, 255, 140, 1}, {2, 9, 245, 140, 1}},
       250,
       140,
       2,
       9,
       5},
      {"a tie of one kind goes to the lower number",
       {{1, 7, 255, 140, 1}, {1, 2, 250, 145, 1}},
       250,
       140,
       1,
       2,
       5},
      {"a nearer later unit wins", {{1, 1, 260, 140, 1}, {6, 5, 252, 140, 1}}, 250, 140, 6, 5, 2},
      {"not on guard", {{1, 1, 250, 140, 0}}, 250, 140, 0, 0, 16},
      {"an empty slot", {{1, 1, 0, 140, 1}}, 0, 140, 0, 0, 16},
      {"no wrap at the seam", {{1, 1, 2, 100, 1}}, 638, 100, 0, 0, 16},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    units.fill(0);
    for (const auto& u : c.guarded)
      place(static_cast<int>(u[0]), static_cast<int>(u[1]), u[2], u[3], u[4]);
    // Placed exactly under the pointer, at distance 0, it would be picked if the search did not
    // keep to the acting empire.
    units(2, kind::army, 0, unit_field::x) = static_cast<float>(c.mouse_x);  // another empire's
    units(2, kind::army, 0, unit_field::y) = static_cast<float>(c.mouse_y);
    units(2, kind::army, 0, unit_field::guard) = 1;
    // The right button held at the first poll ends the activation after that pass's search.
    pointer_at(c.mouse_x, c.mouse_y);
    platform::queue_mouse_button(platform::kMouseRight, true, c.mouse_x, c.mouse_y);
    activate_guarded();
    EXPECT_FLOAT_EQ(sel_dist, c.dist);
    EXPECT_EQ(sel_kind, c.kind);
    EXPECT_EQ(sel_index, c.number);
    // Being picked is not being released: with no left click the guard marks stay as placed.
    for (const auto& u : c.guarded)
      EXPECT_EQ(units(1, static_cast<int>(u[0]), static_cast<int>(u[1]), unit_field::guard), u[4]);
  }
}

TEST_F(GuardTest, ALeftClickAfterTheBlinkReleasesTheUnitAndTheRightButtonEndsTheMode) {
  place(kind::army, 3, 250, 140, 1);
  units(1, kind::army, 3, unit_field::heading) = 90;
  units(1, kind::army, 3, unit_field::load) = 0;
  // A second guarded unit out of the pointer's reach, to show that only the picked one is
  // released.
  place(kind::ship, 1, 100, 60, 1);
  const auto before = units(1, kind::ship, 1, unit_field::guard);
  device.mouse_move_at(0.0, 254, 141);
  // The first pass shows its prompts for 1/40 delay unit, reads the mouse (0.05 s on the test
  // device) and blinks the army for 0.2 delay units; the press lands in the blink's second
  // half, and the poll after the blink waits for its release.
  device.mouse_button_at(0.2, kLeft, true);
  // With a delay unit of 1 s the pass runs 0.025 + 0.05 + 0.2, so the blink lasts from 0.075 to
  // 0.275 s and the press at 0.2 falls after its middle, 0.175.
  device.mouse_button_at(0.45, kLeft, false);
  // Away from both units, so nothing is in reach while the loop waits for the right press.
  device.mouse_move_at(0.5, 400, 300);
  device.mouse_button_at(1.0, kRight, true);
  activate_guarded();
  EXPECT_EQ(units(1, kind::army, 3, unit_field::guard), 0);
  EXPECT_EQ(units(1, kind::army, 3, unit_field::x), 250);
  EXPECT_EQ(units(1, kind::army, 3, unit_field::y), 140);
  EXPECT_EQ(units(1, kind::army, 3, unit_field::heading), 90);
  EXPECT_EQ(units(1, kind::ship, 1, unit_field::guard), before);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sound\\Vactivated.wav"});
  EXPECT_GE(device.now(), 1.0);  // only the right press ended it
}

TEST_F(GuardTest, TheRightButtonOnTheBarDoesNotEndTheMode) {
  in_bar = 1;  // opened from the bar: the first polls are the bar's
  // The bar's buttons start at y 432, so y 440 is on the bar and the later y 200 is off it. Had
  // the press at 0.1 s ended the mode, the clock would stop short of 1.0.
  device.mouse_move_at(0.0, 300, 440);
  device.mouse_button_at(0.1, kRight, true);
  device.mouse_button_at(0.2, kRight, false);
  device.mouse_move_at(0.5, 300, 200);
  device.mouse_button_at(1.0, kRight, true);
  activate_guarded();
  EXPECT_GE(device.now(), 1.0);
}

TEST_F(GuardTest, AnActivatedIcbmCountsDownAfterPointEightDelayUnits) {
  delay_unit = 0.5f;
  place(kind::icbm, 0, 250, 140, 1);
  device.mouse_move_at(0.0, 250, 140);
  // The pass: 1/40 delay unit of prompts, a mouse read, then two blinks of 0.1 delay units.
  device.mouse_button_at(0.12, kLeft, true);
  // With a delay unit of 0.5 s the blinks start after 0.0125 + 0.05 s and last 0.05 s each, so the
  // press at 0.12 falls in the second, from 0.1125 to 0.1625 s.
  device.mouse_button_at(0.35, kLeft, false);
  device.mouse_button_at(2.0, kRight, true);
  activate_guarded();
  EXPECT_EQ(units(1, kind::icbm, 0, unit_field::guard), 0);
  const double activated = first_sound_at("Vactivated");
  const double counting = first_sound_at("Vcountingdown");
  ASSERT_GE(activated, 0);
  // 0.8 delay units of 0.5 s make 0.4 s.
  EXPECT_NEAR(counting - activated, 0.4, 0.002);
}

}  // namespace
