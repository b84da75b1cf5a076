// The target offer: each target named and prompted once, the answers of the mouse and of the
// computer player, and the end of the list.
#include <functional>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat_fixture.h"
#include "platform/mouse.h"
#include "platform/timing.h"

namespace {

using namespace game;
using combat_test::CombatTest;
using Lines = std::vector<std::string>;

class TargetOfferTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    act_as_ship_aimed_at_itself();
    place_two_enemies_near_the_ship();
    place(2, kind::army, 0, 300, 150);
    place_city(1, 0, 210, 120);  // Alaska, neutral
  }
  // Runs `act` in the first pass of the attack prompt where `ready` holds.
  void at_prompt_once(std::function<bool()> ready, std::function<void()> act) {
    device.on_wait("the attack prompt", [this, ready, act] {
      if (ready())
        act();
      else
        at_prompt_once(ready, act);
    });
  }
};

TEST_F(TargetOfferTest, AnEmptyListShowsOnlyNoMoreTargets) {
  auto field2 = watch_row23(26, 26, 5);
  auto shown = watch_field3(5);
  choose_targets();
  EXPECT_TRUE(field2->empty());
  EXPECT_EQ(trimmed(*shown), Lines{" No more targets"});
  EXPECT_EQ(prompts_shown(), 0);
  EXPECT_EQ(tgt, 1);
  EXPECT_EQ(field3(), std::string(28, ' '));
}

TEST_F(TargetOfferTest, AHeldRightButtonPassesEveryRowEachAnnouncedOnce) {
  set_targets({{2, kind::army, 0}, {2, kind::ship, 3}, {3, kind::sub, 10}, {0, kind::city, 1}});
  device.mouse_button_at(0, 2, true);
  auto field2 = watch_row23(26, 26, 10);
  choose_targets();
  EXPECT_EQ(trimmed(*field2), (Lines{"MIKE ARMY 0 Targeted", "MIKE SHIP 3 Targeted",
                                     "Red.SUB\xf7 10 Targeted", " Neutral's Alaska Targeted"}));
  EXPECT_EQ(prompts_shown(), 4);
  EXPECT_EQ(tgt, 5);
  for (int e = 0; e <= 3; ++e) EXPECT_EQ(luck_balance(e), 0) << e;
  EXPECT_TRUE(on_map(2, kind::ship, 3));
  EXPECT_EQ(cities(1, city_field::owner), 0);
}

TEST_F(TargetOfferTest, WithoutAnAnswerThePromptIsShownAgainForTheSameRow) {
  set_targets({{2, kind::ship, 3}});
  // The right button goes down only after several showings of the prompt.
  device.mouse_button_at(2.0, 2, true);
  auto field2 = watch_row23(26, 26, 5);
  choose_targets();
  EXPECT_GE(prompts_shown(), 5);
  EXPECT_EQ(trimmed(*field2), Lines{"MIKE SHIP 3 Targeted"});
  EXPECT_TRUE(on_map(2, kind::ship, 3));
}

TEST_F(TargetOfferTest, ALeftClickAttacksTheRowOnOffer) {
  set_targets({{2, kind::ship, 3}, {3, kind::sub, 10}});
  // The right button passes the first row; the left one, pressed once the second row's prompt
  // shows and held across a poll of it, attacks it when it is let go.
  device.mouse_button_at(0.6, 2, true);
  device.mouse_button_at(0.9, 2, false);
  at_prompt_once([] { return victim_kind == kind::sub; },
                 [this] {
                   device.mouse_button_at(device.now() + 0.01, 1, true);
                   device.mouse_button_at(device.now() + 0.6, 1, false);
                 });
  next_draw_is(0.9);
  choose_targets();
  EXPECT_TRUE(on_map(2, kind::ship, 3));
  EXPECT_FALSE(on_map(3, kind::sub, 10));
  EXPECT_EQ(luck_balance(1), 34);
  EXPECT_EQ(luck_balance(2), 0);
  EXPECT_EQ(luck_balance(3), -34);
  EXPECT_EQ(hits(1), 1);
  EXPECT_EQ(tgt, 3);
}

// A player who moves the pointer about during the step queues a record for every motion, and a
// read takes 100 at a time. However many came before it, a click queued before the offer is no
// answer: the row stands until the player answers the prompt (here a right click, passing it).
TEST_F(TargetOfferTest, AClickQueuedBeforeTheOfferAnswersNoRow) {
  for (int motions : {0, 50, 99, 100, 150, 400, 1000}) {
    SCOPED_TRACE(testing::Message() << "a click behind " << motions << " motions");
    place(2, kind::ship, 3, 105, 100);
    set_targets({{2, kind::ship, 3}});
    for (int i = 0; i < motions; ++i) platform::queue_mouse_motion(400 + i % 7, 150, 0, 0);
    platform::queue_mouse_button(platform::kMouseLeft, true, 400, 150);
    platform::queue_mouse_button(platform::kMouseLeft, false, 400, 150);
    int passes = 0;
    // A quick right click, read whole, so that the next case starts with the button up.
    at_prompt_once([&passes] { return ++passes == 3; },
                   [this] {
                     device.mouse_button_at(device.now() + 0.01, 2, true);
                     device.mouse_button_at(device.now() + 0.01, 2, false);
                   });
    next_draw_is(0.9);
    choose_targets();
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(on_map(2, kind::ship, 3));
    EXPECT_EQ(hits(1), 0);
  }
}

// Records the hand queued while nothing read the mouse, as in a pause at the prompt, wait ahead
// of the player's answer: it is taken as soon as the reads reach it, not one showing of the
// prompt for every hundred records.
TEST_F(TargetOfferTest, AnAnswerBehindManyRecordsQueuedAtThePromptIsTakenWithinASecond) {
  for (const float delay : {0.0f, 1.0f}) {
    for (const int records : {500, 2000}) {
      SCOPED_TRACE(testing::Message() << records << " records at delay " << delay);
      delay_unit = delay;
      place(2, kind::ship, 3, 105, 100);
      set_targets({{2, kind::ship, 3}, {3, kind::sub, 10}});
      double queued_at = -1, answered_at = -1;
      at_prompt_once([] { return victim_kind == kind::ship; },
                     [&] {
                       queued_at = device.now();
                       for (int i = 0; i < records; ++i)
                         platform::queue_mouse_motion(400 + i % 100, 150 + i / 100 % 20, 0, 0);
                       // A quick right click passes the ship's row.
                       platform::queue_mouse_button(platform::kMouseRight, true, 400, 150);
                       platform::queue_mouse_button(platform::kMouseRight, false, 400, 150);
                     });
      at_prompt_once([] { return victim_kind == kind::sub; },
                     [&] {
                       answered_at = device.now();
                       device.mouse_button_at(device.now() + 0.01, 2, true);
                       device.mouse_button_at(device.now() + 0.01, 2, false);
                     });
      choose_targets();
      EXPECT_GE(answered_at, 0);
      EXPECT_LT(answered_at - queued_at, 1.0);
      EXPECT_TRUE(on_map(2, kind::ship, 3));
    }
  }
}

// After a capture's order the offer goes on at once where the kind button is still down as the
// game takes the order in; a button let go by then leaves it waiting while the pointer rests on
// the bar.
TEST_F(TargetOfferTest, AKindButtonStillDownAsTheOrderIsTakenLetsTheOfferGoOnAtOnce) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "let go");
    place_city(1, 0, 210, 120);
    place(1, kind::army, 0, 205, 120);
    act_as(1, kind::army, 0);
    set_targets({{0, kind::city, 1}});
    device.on_wait("the attack prompt", [&] {
      device.mouse_button_at(device.now() + 0.01, 1, true);
      device.mouse_button_at(device.now() + 0.01, 1, false);
    });
    double let_go = 0, off_bar = 0;
    device.on_wait("the purchase order", [&] {
      const double t = device.now();
      let_go = t + (held ? 3 : 0.2);
      off_bar = t + 6;
      device.mouse_move_at(t + 0.05, 192, 440);
      device.mouse_button_at(t + 0.1, 1, true);
      device.mouse_button_at(let_go, 1, false);
      device.mouse_move_at(off_bar, 320, 200);
    });
    next_draw_is(0.9);
    choose_targets();
    EXPECT_EQ(cities(1, city_field::owner), 1);
    EXPECT_EQ(cities(1, city_field::order_kind), kind::army);
    if (held)
      EXPECT_LT(device.now(), let_go);
    else
      EXPECT_GE(device.now(), off_bar);
    while (device.now() < off_bar + 0.1) platform::delay_seconds(0.05);
  }
}

TEST_F(TargetOfferTest, AVictimChangedWhileThePromptWaitsStillLeavesTheOfferedRowStruck) {
  // A bomber, so that the bomb check too must judge the offered row: the enemy army costs a
  // bomb, where the guarded missile put into the victim meanwhile would be refused.
  place(1, kind::bomber, 0, 100, 100);
  units(1, kind::bomber, 0, unit_field::load) = 4;
  act_as(1, kind::bomber, 0);
  place(2, kind::army, 0, 104, 100);
  place(3, kind::icbm, 0, 300, 300);
  units(3, kind::icbm, 0, unit_field::guard) = 1;
  set_targets({{2, kind::army, 0}});
  device.at(0.65, [] {
    victim_empire = 3;
    victim_kind = kind::icbm;
    victim_number = 0;
  });
  device.mouse_button_at(1.0, 1, true);
  device.mouse_button_at(1.3, 1, false);
  next_draw_is(0.9);
  choose_targets();
  EXPECT_EQ(field(1, kind::bomber, 0, unit_field::load), 3);
  EXPECT_FALSE(on_map(2, kind::army, 0));
  EXPECT_TRUE(on_map(3, kind::icbm, 0));
  EXPECT_EQ(luck_balance(2), -34);
  EXPECT_EQ(luck_balance(3), 0);
}

TEST_F(TargetOfferTest, AComputerEmpireAttacksEveryRowWhateverTheMouseDoes) {
  place(3, kind::ship, 0, 100, 100);
  act_as(3, kind::ship, 0);
  set_targets({{2, kind::ship, 3}, {1, kind::ship, 0}});
  // Both buttons held from the start and never let go: the human's mouse neither passes a row
  // nor holds the computer's offer.
  device.mouse_button_at(0, 2, true);
  device.mouse_button_at(0, 1, true);
  choose_targets();
  EXPECT_EQ(prompts_shown(), 2);
  EXPECT_NE(luck_balance(2), 0);
  EXPECT_NE(luck_balance(1), 0);
  EXPECT_EQ(luck_balance(1) + luck_balance(2) + luck_balance(3), 0);
  EXPECT_EQ(tgt, 3);
}

TEST_F(TargetOfferTest, AFullListOfTwentyEndsAfterItsLastRow) {
  place(3, kind::ship, 0, 100, 100);
  act_as(3, kind::ship, 0);
  std::vector<Row> rows;
  for (int n = 0; n <= 10; ++n) rows.push_back({2, kind::army, n});
  for (int n = 0; n <= 8; ++n) rows.push_back({2, kind::ship, n});
  ASSERT_EQ(rows.size(), 20u);
  for (const Row& r : rows) place(r.empire, r.kind, r.number, 300, 200);
  set_targets(rows);
  auto field3 = watch_field3(200);
  choose_targets();
  EXPECT_EQ(prompts_shown(), 20);
  EXPECT_EQ(tgt, 21);
  ASSERT_FALSE(field3->empty());
  EXPECT_EQ(trimmed(field3->back()), " No more targets");
}

}  // namespace
