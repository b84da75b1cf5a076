// The prompts of the guard activation and of a purchase order's kind choice as the player sees
// them while the game waits for a click: on the screen at every game speed, and flashing where
// the speed gives the flash a length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/map_fixture.h"
#include "display/messages.h"
#include "human_player.h"
#include "logistics/guard.h"
#include "logistics/purchase_orders.h"
#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "support/wait_watch.h"

namespace {

using namespace game;
using platform::HeadlessDevice;
using testing_support::WaitWatch;

constexpr int kLeft = 1;
constexpr int kRight = 2;

bool on_view(const std::string& text) {
  return testing_support::row_on_view_holds(23, text);
}

// The guarded army of the guard cases; the blink paints its centre pixel black.
constexpr int kArmyX = 250, kArmyY = 140;

void guard_scene(HeadlessDevice& device, double start, double end, int x, int y) {
  units(1, kind::army, 3, unit_field::x) = kArmyX;
  units(1, kind::army, 3, unit_field::y) = kArmyY;
  units(1, kind::army, 3, unit_field::guard) = 1;
  device.mouse_move_at(start, x, y);
  // A quick right click ends the mode, read whole so that the next case starts with it up.
  device.mouse_button_at(end, kRight, true);
  device.mouse_button_at(end, kRight, false);
  activate_guarded();
}

// A purchase order for city 4 whose kind choice runs with the pointer on kind button 0, where the
// order puts it, until `off_bar`, then up over the map; button 1, the army, is chosen at `end`.
void order_scene(HeadlessDevice& device, double off_bar, double end) {
  cities(4, city_field::owner) = 1;
  cities(4, city_field::x) = 300;
  cities(4, city_field::y) = 200;
  po_city = 4;
  device.mouse_move_at(off_bar, 400, 300);
  device.mouse_move_at(end, 64 + 128, 440);
  device.mouse_button_at(end + 0.5, kLeft, true);
  device.mouse_button_at(end + 0.6, kLeft, false);
  order_city_production();
  EXPECT_EQ(cities(4, city_field::order_kind), kind::army);
}

struct PromptCase {
  const char* name;
  // Sets the scene, runs the wait from `start` and answers it at `end`.
  std::function<void(HeadlessDevice&, double start, double end)> run;
  std::function<bool()> prompt;  // the prompt's pixels are on the screen
  double prompt_hold;            // how long its flash shows it at delay 1, in seconds
  std::function<bool()> marked;  // so is the mark of what a click takes, where the wait has one
  double mark_hold;
  WaitWatch::Waits waits;
  // The delays that leave the prompt's flash empty with the game still waiting for the player:
  // speed 0, and 1/256, where every pause is empty; and for a wait that no blink of 0.1 delay
  // unit paces, 1/32 and 1/64 as well, where the flash is empty and such a blink is not.
  std::vector<float> empty_flash_delays;
};

// The prompts' flash, 1/60 delay unit, and each half of the picked unit's blink.
constexpr double kFlash = 1.0 / 60, kBlinkHalf = 0.1;

const std::vector<float> kEveryPauseEmpty = {0.0f, 1.0f / 256};
const std::vector<float> kFlashEmpty = {0.0f, 1.0f / 256, 1.0f / 32, 1.0f / 64};

const PromptCase kCases[] = {
    {"guard activation, a unit under the pointer",
     [](HeadlessDevice& device, double start, double end) {
       guard_scene(device, start, end, kArmyX + 2, kArmyY + 1);
     },
     [] { return on_view("GRD Activation") && on_view("=>{SELECT}/{End}"); }, kFlash,
     [] { return testing_support::pixel_on_view(kArmyX, kArmyY) == 0; }, kBlinkHalf,
     // Where the blink has length it paces the passes, and the game does not wait for the player.
     WaitWatch::Waits::InNaps, kEveryPauseEmpty},
    {"guard activation, nothing under the pointer",
     [](HeadlessDevice& device, double start, double end) {
       guard_scene(device, start, end, 400, 300);
     },
     [] { return on_view("GRD Activation") && on_view("=>{SELECT}/{End}"); }, kFlash, nullptr, 0,
     WaitWatch::Waits::InNaps, kFlashEmpty},
    {"purchase order",
     // The pointer goes up over the map once the order has put it on the bar (the last case's
     // button let go).
     [](HeadlessDevice& device, double start, double end) {
       order_scene(device, start + 0.3, end);
     },
     [] { return on_view("=>{Select Eqt}|"); }, kFlash, nullptr, 0,
     // The bar's pointer tones, one as it shows the pointer and one as it hides it again, are part
     // of every pass; where the order's blink has length, the game waits for the player in them.
     WaitWatch::Waits::InNapsAndSounds, kFlashEmpty},
};

class LogisticsPromptsTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    logistics_test::seat_human_player();
  }
};

// Where the game speed leaves a prompt's flash no length (speed 0, or a delay halved until the
// flash's pauses round to nothing), the game waits for the player with the prompt on the screen,
// and with the unit a click would take off guard marked by its blink.
TEST_F(LogisticsPromptsTest, AtASpeedThatLeavesTheFlashEmptyThePlayerIsWaitedForWithThePrompt) {
  for (const PromptCase& c : kCases) {
    for (const float delay : c.empty_flash_delays) {
      SCOPED_TRACE(testing::Message() << c.name << " at delay " << delay);
      delay_unit = delay;
      const double t = device.now();
      const WaitWatch watch(
          device, t + 1, t + 4, [&c] { return c.prompt() && (!c.marked || c.marked()); }, c.waits);
      c.run(device, t, t + 5);
      EXPECT_GT(watch.waiting(), 300);
      EXPECT_EQ(watch.waiting_without(), 0);
    }
  }
}

// The kind choice's prompt, held through the pass's wait, is erased from its own field: resting
// on a kind button, the pointer has the bar flash the button's field and the panel put its lines
// back, and once it moves up over the map the panel's logistics line still stands.
TEST_F(LogisticsPromptsTest, TheKindChoicesPromptIsErasedWithoutTheLineTheBarDrewMeanwhile) {
  for (const float delay : kFlashEmpty) {
    SCOPED_TRACE(testing::Message() << "at delay " << delay);
    delay_unit = delay;
    clear_message_rows();  // the line as the last case's choice left it is not the one looked for
    const double t = device.now();
    const WaitWatch watch(
        device, t + 1.5, t + 4.5,
        [] { return testing_support::row_on_view_holds(25, "LOGISTICS : Eqt="); },
        WaitWatch::Waits::InNapsAndSounds);
    // The order's note holds the first pass for half a second.
    order_scene(device, t + 1, t + 5);
    EXPECT_GT(watch.waiting(), 300);
    EXPECT_EQ(watch.waiting_without(), 0);
  }
}

// At a game speed that gives the flash its length, the prompt flashes as it always has: shown for
// the flash's hold in every pass and gone for the rest; so does the picked unit's blink.
TEST_F(LogisticsPromptsTest, AtSpeedOneThePromptsStillFlash) {
  delay_unit = 1;
  for (const PromptCase& c : kCases) {
    const std::pair<std::function<bool()>, double> flashes[] = {{c.prompt, c.prompt_hold},
                                                                {c.marked, c.mark_hold}};
    for (const auto& [shown, hold] : flashes) {
      if (!shown) continue;
      SCOPED_TRACE(testing::Message() << c.name << ", a flash of " << hold << " s");
      const double t = device.now();
      const WaitWatch watch(device, t + 1, t + 4, shown, c.waits, 0.001);
      c.run(device, t, t + 5);
      EXPECT_GE(watch.showings().size(), 5u);
      for (double lasted : watch.showings()) EXPECT_NEAR(lasted, hold, 0.0025);
    }
  }
}

}  // namespace
