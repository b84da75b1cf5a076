// The unit phase: the numbers it visits, the take-up of each slot, the units that get no move,
// the wait for the mouse buttons, the production voice and where each player's unit goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "turn/pointer.h"
#include "turn/unit_take_up.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using platform::kMouseLeft;
using platform::kMouseRight;
using turn_test::UnitPhaseTest;

TEST_F(UnitPhaseTest, EveryNumberUpToTheLimitIsTakenUpOnceAndTheCountEndsOnePast) {
  struct Case {
    float limit;
    int take_ups;
    float number_after;
  };
  for (const Case c : {Case{10, 11, 11}, Case{0, 1, 1}, Case{-1, 0, 0}, Case{2.5, 3, 3}}) {
    SCOPED_TRACE(c.limit);
    max_unit_number = c.limit;
    const int before = take_ups();
    run_phase(kHuman, kind::sub);
    EXPECT_EQ(take_ups() - before, c.take_ups);
    EXPECT_EQ(acting_number, c.number_after);
  }
}

TEST_F(UnitPhaseTest, AnEmptySlotIsTakenUpButNeitherWaitsNorShowsAStatusLine) {
  // Both buttons held and keys typed: a live unit of this empire would wait, and show itself.
  button(kMouseLeft, true);
  button(kMouseRight, true);
  platform::push_key(platform::plain_key('f'));
  platform::push_key(platform::plain_key(27));
  pointer_visible = 1;
  draw_color = 77;
  ai_request = 5;
  units(kHuman, kind::ship, 3, unit_field::y) = 40;  // a ship put in reserve keeps its y
  run_phase(kHuman, kind::ship);
  EXPECT_EQ(take_ups(), 11);
  EXPECT_EQ(details("warp"), std::vector<std::string>(11, "320,160"));
  // Hidden once, with its tick, at the first slot.
  EXPECT_EQ(details("pointer"), std::vector<std::string>{"hide"});
  EXPECT_EQ(details("tone"), std::vector<std::string>{"100 Hz 1 ticks"});
  EXPECT_FALSE(platform::key_waiting());
  EXPECT_EQ(draw_color, 77);
  EXPECT_EQ(ai_request, 5);  // nobody was asked
  EXPECT_EQ(units(kHuman, kind::ship, 3, unit_field::start_x), 0);
  EXPECT_EQ(units(kHuman, kind::ship, 3, unit_field::start_y), 40);
  EXPECT_LT(device.now(), 1.0);
  for (int row = 23; row <= 30; ++row)
    EXPECT_EQ(platform::read_page_text_row(0, row), std::string(80, ' ')) << row;
}

TEST_F(UnitPhaseTest, TheTakeUpStartsTheMoveWhereTheUnitStands) {
  place(kComputer, kind::ship, 4, kSeaX, kY);
  units(kComputer, kind::ship, 4, unit_field::start_x) = 30;
  units(kComputer, kind::ship, 4, unit_field::start_y) = 20;
  units(kComputer, kind::ship, 4, unit_field::heading) = 135;
  step_length = 99;
  speed_mode = 1;
  acting_empire = kComputer;
  acting_kind = kind::ship;
  acting_number = 4;
  take_up_unit();
  EXPECT_EQ(units(kComputer, kind::ship, 4, unit_field::start_x), kSeaX);
  EXPECT_EQ(units(kComputer, kind::ship, 4, unit_field::start_y), kY);
  // The reload after the panels hands the move its own start, not the last move's.
  EXPECT_EQ(acting_start_x, kSeaX);
  EXPECT_EQ(acting_start_y, kY);
  EXPECT_EQ(acting_heading, 0);  // the map redraw turns ships back to 0
  EXPECT_EQ(ground_color, 1);
  EXPECT_EQ(step_length, kind_speed(kind::ship));
  EXPECT_EQ(speed_mode, 0);
}

TEST_F(UnitPhaseTest, ThePanelsShowEveryUnitButSomeGetNoMove) {
  // The unit stands in slot 10, so that its status line is still on the panel afterwards; its
  // carrier, when it has one, in slot 3.
  struct Case {
    const char* name;
    int carrier_kind;  // 0 for none
    bool carrier_there;
    bool guarded;
    int x;
    bool asked;
  };
  const Case cases[] = {
      {"an army on land", 0, false, false, kLandX, true},
      {"an army on guard", 0, false, true, kLandX, false},
      {"an army in a bomber over the sea", kind::bomber, true, false, kSeaX, false},
      {"an army in a bomber over land", kind::bomber, true, false, kLandX, true},
      {"an army on a ship at sea", kind::ship, true, false, kSeaX, true},
      {"an army whose ship is gone", kind::ship, false, false, kSeaX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    ai_turn = 0;
    // The rider's own record still holds where it boarded.
    place(kComputer, kind::army, 10, c.carrier_kind != 0 ? 300 : c.x, kY + 5);
    units(kComputer, kind::army, 10, unit_field::kills) = 7;
    if (c.guarded) guard(kComputer, kind::army, 10);
    if (c.carrier_kind != 0) {
      ride(kComputer, kind::army, 10, c.carrier_kind, 3);
      if (c.carrier_there) place(kComputer, c.carrier_kind, 3, c.x, kY);
    }
    // The computer player answers 0 or more; nobody else writes a negative request.
    ai_request = -7;
    run_phase(kComputer, kind::army);
    EXPECT_EQ(ai_turn, c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_GE(ai_request, 0);
      continue;
    }
    EXPECT_EQ(ai_request, -7);
    EXPECT_EQ(platform::read_page_text_row(0, 23).substr(0, 15), "Red.ARMY 10*++ ");
    if (c.carrier_kind != 0 && !c.carrier_there) {
      for (int f = 0; f <= 12; ++f) EXPECT_EQ(units(kComputer, kind::army, 10, f), 0) << f;
    } else {
      EXPECT_EQ(units(kComputer, kind::army, 10, unit_field::x), c.x);  // rode along
    }
  }
}

TEST_F(UnitPhaseTest, AHeldButtonHoldsAHumanEmpiresUnitUntilItIsLetGo) {
  for (uint32_t held : {uint32_t{kMouseRight}, uint32_t{kMouseLeft}, kMouseLeft | kMouseRight}) {
    SCOPED_TRACE(held);
    place(kHuman, kind::army, 4, kLandX, kY);
    guard(kHuman, kind::army, 4);
    move_to(kLandX, kY);
    for (uint32_t bit : {kMouseLeft, kMouseRight})
      if (held & bit) button(bit, true);
    float waiting_number = -1;
    const double let_go = device.now() + 2;
    device.at(let_go, [&] {
      waiting_number = acting_number;
      for (uint32_t bit : {kMouseLeft, kMouseRight})
        if (held & bit) button(bit, false);
    });
    run_phase(kHuman, kind::army);
    EXPECT_EQ(waiting_number, 4);
    EXPECT_GE(device.now(), let_go);
    // The left click of the release is taken up by the wait.
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(mouse_right, 0);
  }
}

TEST_F(UnitPhaseTest, ClosingTheWindowEndsTheWaitForTheButtons) {
  place(kHuman, kind::army, 4, kLandX, kY);
  button(kMouseRight, true);
  device.close_at(device.now() + 2);
  int exit_code = -1;
  try {
    run_phase(kHuman, kind::army);
  } catch (const platform::ProgramExit& exit) {
    exit_code = exit.code;
  }
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(acting_number, 4);
  platform::reset_event_state();
}

TEST_F(UnitPhaseTest, AComputerEmpiresUnitNeverWaitsForTheButtons) {
  place(kComputer, kind::army, 4, kLandX, kY);
  guard(kComputer, kind::army, 4);
  place(kComputer, kind::army, 6, kLandX, kY + 20);
  button(kMouseLeft, true);
  button(kMouseRight, true);
  run_phase(kComputer, kind::army);
  EXPECT_EQ(acting_number, 11);
  EXPECT_LT(device.now(), 1.0);
  EXPECT_EQ(ai_turn, 1);
}

// Whatever the last unit's clicks left in the buttons, a computer empire's unit starts with
// neither down, without a read of the pointer.
TEST_F(UnitPhaseTest, AComputerEmpiresSkippedWaitLeavesBothButtonsUp) {
  const std::pair<float, float> held[] = {{1, 0}, {0, 1}, {1, 1}};
  acting_empire = kComputer;
  for (const auto& [left, right] : held) {
    SCOPED_TRACE(testing::Message() << "left " << left << ", right " << right);
    mouse_left = left;
    mouse_right = right;
    wait_for_buttons_up();
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(mouse_right, 0);
  }
}

// A click queued as a human unit's orders begin is over already: the wait for the buttons
// takes no nap for it. A button still held is waited for until its release, and no longer.
TEST_F(UnitPhaseTest, TheButtonsWaitNapsOnlyWhileAButtonIsStillDown) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint32_t, bool>> queued;  // before the wait
    int held_button;                                // released 1 s into the wait (0: none)
  };
  const Case cases[] = {
      {"a quick left click", {{kMouseLeft, true}, {kMouseLeft, false}}, 0},
      {"a quick right click", {{kMouseRight, true}, {kMouseRight, false}}, 0},
      {"both quickly",
       {{kMouseLeft, true}, {kMouseRight, true}, {kMouseLeft, false}, {kMouseRight, false}},
       0},
      {"the left held", {{kMouseLeft, true}}, 1},
      {"the right held", {{kMouseRight, true}}, 2},
  };
  acting_empire = kHuman;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [bit, down] : c.queued) button(bit, down);
    const double start = device.now();
    const int naps = device.waits_in("the mouse buttons' release");
    if (c.held_button != 0) device.mouse_button_at(start + 1.0, c.held_button, false);
    wait_for_buttons_up();
    EXPECT_EQ(mouse_left, 0);
    EXPECT_EQ(mouse_right, 0);
    const double released = c.held_button != 0 ? 1.0 : 0.0;
    EXPECT_GE(device.now() - start, released);
    EXPECT_LT(device.now() - start, released + 0.5);
    // The left button's release is the pointer poll's to wait for; the right one's is this
    // wait's own, and it naps for it rather than spinning until the release.
    if (c.held_button == 2) {
      EXPECT_GT(device.waits_in("the mouse buttons' release"), naps);
    } else {
      EXPECT_EQ(device.waits_in("the mouse buttons' release"), naps);
    }
  }
}

// The pointer moved about during the last unit's step queues a record for every motion, and a
// read takes 100 at a time. However many came before it, a click queued before the orders begin
// is the wait's: the orders' first read finds nothing of it, only the take-up's pointer move.
TEST_F(UnitPhaseTest, TheButtonsWaitTakesEveryClickQueuedBeforeTheOrdersBegin) {
  acting_empire = kHuman;
  for (uint32_t bit : {kMouseLeft, kMouseRight}) {
    for (int motions : {0, 99, 100, 150, 250, 1000}) {
      SCOPED_TRACE(testing::Message() << (bit == kMouseLeft ? "left" : "right") << " click behind "
                                      << motions << " motions");
      platform::reset_mouse();
      for (int i = 0; i < motions; ++i) move_to(400 + i % 7, 150);
      button(bit, true);
      button(bit, false);
      move_to(320, 160);
      wait_for_buttons_up();
      poll_pointer();
      EXPECT_EQ(mouse_left, 0);
      EXPECT_EQ(mouse_right, 0);
      EXPECT_EQ(mouse_x, 320);
      EXPECT_EQ(mouse_y, 160);
    }
  }
}

// At delay 1 a step's sound and its target offer take seconds before the next unit comes up. A
// second click made meanwhile, early or late and however far the pointer moved before it, leaves
// the next unit awaiting its orders where it stands.
TEST_F(UnitPhaseTest, AClickMadeDuringAStepIsNoOrderForTheNextUnit) {
  constexpr int kFirstX = kLandX - 30, kSecondX = kLandX + 10;
  int motions = 0;
  double into_step = 0;
  int passes_of_second = 0;
  // Army 1's passes of the order loop; the fifth ends its move with space.
  std::function<void()> count_pass = [&] {
    if (acting_number == 1 && ++passes_of_second == 5) {
      device.key_at(device.now() + 0.01, platform::plain_key(' '));
      return;
    }
    device.on_wait("the order loop", count_pass);
  };
  // Army 0 steps east at the click; the second click comes into the step.
  const std::function<void()> step_and_click_again = [&] {
    device.mouse_move_at(device.now() + 0.01, 420, 160);
    device.click_at(device.now() + 0.05, 1);
    device.at(device.now() + 0.1 + into_step, [&] {
      for (int i = 0; i < motions; ++i) move_to(400 + i % 7, 150);
      button(kMouseLeft, true);
      button(kMouseLeft, false);
    });
    device.on_wait("the order loop", count_pass);
  };
  delay_unit = 1;
  for (int m : {0, 150, 400}) {
    for (int ms : {300, 2000}) {
      SCOPED_TRACE(testing::Message()
                   << m << " motions, then the click " << ms << " ms into the step");
      motions = m;
      into_step = ms / 1000.0;
      passes_of_second = 0;
      units.fill(0);
      place(kHuman, kind::army, 0, kFirstX, kY);
      place(kHuman, kind::army, 1, kSecondX, kY + 20);
      device.on_wait("the order loop", step_and_click_again);
      run_phase(kHuman, kind::army);
      EXPECT_EQ(units(kHuman, kind::army, 0, unit_field::x), kFirstX + 19);
      EXPECT_EQ(passes_of_second, 5);
      EXPECT_EQ(units(kHuman, kind::army, 1, unit_field::x), kSecondX);
    }
  }
}

TEST_F(UnitPhaseTest, TheProductionVoiceSoundsAtTheLastArmyOfAHumanEmpire) {
  struct Case {
    const char* name;
    int empire;
    int kind;
    std::vector<int> armies;
    float ai_turn_before;  // as the previous empire's last unit left it
    std::vector<int> voice_at;
  };
  const Case cases[] = {
      {"a human empire's armies", kHuman, kind::army, {2, 5, 9}, 0, {9}},
      {"the same right after a computer empire", kHuman, kind::army, {2, 5, 9}, 1, {9}},
      {"a human empire without armies", kHuman, kind::army, {}, 0, {0}},
      {"a computer empire right after a human one", kComputer, kind::army, {2, 5, 9}, 0, {}},
      {"a human empire's ship phase", kHuman, kind::ship, {2, 5, 9}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    const std::size_t from = device.records().size();
    // On guard, so that no army asks for orders; a guarded army still counts as the last.
    for (int n : c.armies) {
      place(c.empire, kind::army, n, kLandX, kY + n);
      guard(c.empire, kind::army, n);
    }
    ai_turn = c.ai_turn_before;
    run_phase(c.empire, c.kind);
    EXPECT_EQ(voice_after_take_ups(from), c.voice_at);
    EXPECT_EQ(placement_spread, 11);
  }
}

TEST_F(UnitPhaseTest, NothingOfTheLastUnitsMoveReachesTheNextOne) {
  hit = 1;
  carry_click_phase = 3;
  undo_click_phase = 3;
  landed = 1;
  landing_state = 2;
  refueler_number = 4;
  carrier_found = 1;
  fuel_warned = 1;
  applied_zoom = 3;
  view_left = 100;
  view_right = 300;
  found_carrier_kind = kind::ship;
  found_carrier_number = 6;
  bar_choice = 1;  // the kind a computer's reserve call-up leaves
  zoom_level = 3;
  reset_move_state();
  for (float v : {hit, carry_click_phase, undo_click_phase, landed, landing_state, carrier_found,
                  fuel_warned, applied_zoom, view_left, found_carrier_kind, found_carrier_number})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(refueler_number, -1);
  EXPECT_EQ(view_right, 639);
  EXPECT_EQ(bar_choice, -1);
  EXPECT_EQ(zoom_level, 3);  // the wheel's zoom carries on from unit to unit
}

TEST_F(UnitPhaseTest, TheComputerPlayersAnswerRoutesTheUnit) {
  struct Case {
    float ai_request, ai_moved;
    Next next;
  };
  const Case cases[] = {
      {-1, 0, Next::Orders},      {-1, 1, Next::Orders},   {-2, 1, Next::Orders},
      {0, 0, Next::EndMove},      {0, 1, Next::MoveCheck}, {37.5, 1, Next::MoveCheck},
      {0, 2, Next::EndMove},      {0, -1, Next::EndMove},  {0, 0.5, Next::EndMove},
      {-0.5, 1, Next::MoveCheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ai_request << " " << c.ai_moved);
    ai_request = c.ai_request;
    ai_moved = c.ai_moved;
    EXPECT_EQ(route_after_answer(), c.next);
  }
}

TEST_F(UnitPhaseTest, AHumanEmpiresUnitGoesToTheOrderLoopWhateverTheLastPlanLeft) {
  // A path cost of 2 left by the last plan would read as a press of command-bar button 1.
  ai_request = 2;
  ai_moved = 1;
  path_clear = 0;
  acting_empire = kHuman;
  EXPECT_EQ(dispatch_unit(), Next::Orders);
  EXPECT_EQ(ai_request, -1);
  EXPECT_EQ(ai_turn, 0);
  EXPECT_EQ(path_clear, 1);
  EXPECT_EQ(bar_left, 0);
  EXPECT_EQ(mouse_left, 0);
}

}  // namespace
