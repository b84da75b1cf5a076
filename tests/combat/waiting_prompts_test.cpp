// The prompts of the missile's target wait and of the attack offer as the player sees them while
// the game waits for a click: on the screen at every game speed, and flashing where the speed
// gives the flash a length.
#include <string>

#include "combat/attack.h"
#include "combat/missiles.h"
#include "combat_fixture.h"
#include "support/wait_watch.h"

namespace {

using namespace game;
using testing_support::WaitWatch;

bool on_view(const std::string& text) {
  return testing_support::row_on_view_holds(23, text);
}

class CombatPromptsTest : public combat_test::CombatTest {
 public:
  // The scenes: each sets its units, runs the wait from `start` and answers it at `end`.
  void launch(double start, double end) {
    place(1, kind::icbm, 2, 100, 100);
    act_as(1, kind::icbm, 2);
    device.mouse_move_at(start, 103, 104);
    device.click_at(end, 1);
    choose_icbm_target();
    EXPECT_EQ(field(1, kind::icbm, 2, unit_field::target_x), 103);
  }
  void attack_offer(double, double end) {
    act_as_ship_aimed_at_itself();
    place_two_enemies_near_the_ship();
    set_targets({{2, kind::ship, 3}});
    // A quick right click passes the row, read whole so that the next case starts with it up.
    device.mouse_button_at(end, 2, true);
    device.mouse_button_at(end, 2, false);
    choose_targets();
    EXPECT_TRUE(on_map(2, kind::ship, 3));
  }
};

struct PromptCase {
  const char* name;
  void (CombatPromptsTest::*run)(double start, double end);
  const char* prompt;
  WaitWatch::Waits waits;
};

// Both prompts flash for 8/60 delay unit.
constexpr double kFlash = 8.0 / 60;

const PromptCase kCases[] = {
    {"missile's target", &CombatPromptsTest::launch, " GO for Launch-", WaitWatch::Waits::InNaps},
    // The prompt's notes pace its passes: the game waits for the answer while they play.
    {"attack prompt", &CombatPromptsTest::attack_offer, " ATTACK? {GO}/{nogo} ",
     WaitWatch::Waits::InNapsAndSounds},
};

// Where the game speed leaves a prompt's flash no length (speed 0, or a delay halved until its
// pauses round to nothing), the game waits for the player with the prompt on the screen.
TEST_F(CombatPromptsTest, AtASpeedThatLeavesTheFlashEmptyThePlayerIsWaitedForWithThePrompt) {
  for (const float delay : {0.0f, 1.0f / 256}) {
    for (const PromptCase& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.name << " at delay " << delay);
      delay_unit = delay;
      const double t = device.now();
      const WaitWatch watch(
          device, t + 1, t + 4, [&c] { return on_view(c.prompt); }, c.waits);
      (this->*c.run)(t, t + 5);
      EXPECT_GT(watch.waiting(), 100);
      EXPECT_EQ(watch.waiting_without(), 0);
    }
  }
}

// At a game speed that gives the flash its length, the prompt flashes as it always has: shown for
// the flash's hold in every pass and gone for the rest.
TEST_F(CombatPromptsTest, AtSpeedOneThePromptsStillFlash) {
  delay_unit = 1;
  for (const PromptCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const double t = device.now();
    const WaitWatch watch(
        device, t + 1, t + 4, [&c] { return on_view(c.prompt); }, c.waits, 0.001);
    (this->*c.run)(t, t + 5);
    EXPECT_GE(watch.showings().size(), 5u);
    for (double lasted : watch.showings()) EXPECT_NEAR(lasted, kFlash, 0.0025);
  }
}

}  // namespace
