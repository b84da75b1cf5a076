// The turn loop and an empire's turn: the turn count, the empires in order, the settings each
// turn starts from, the keys dropped before production and the order of the unit phases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using platform::kMouseRight;

class TurnLoopTest : public turn_test::UnitPhaseTest {};

TEST_F(TurnLoopTest, TurnsCountFromOneAndEveryEmpireInPlayTakesItsTurn) {
  struct Case {
    float empires;
    std::vector<std::pair<float, float>> turns;  // (turn, empire) as each empire's turn starts
  };
  const Case cases[] = {
      {1, {{1, 1}, {2, 1}, {3, 1}}},
      {2.5, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empires);
    const std::size_t shown_before = details("pointer").size();
    turn_number = 0;
    empire_count = c.empires;
    std::vector<std::pair<float, float>> turns;
    empire_turn_hook = [&turns](TurnMoment moment) {
      if (moment != TurnMoment::Start) return;
      // The window closes as the fourth turn begins.
      if (turn_number == 4)
        platform::request_close();
      else
        turns.emplace_back(turn_number, acting_empire);
    };
    int exit_code = -1;
    try {
      run_turn_loop();
    } catch (const platform::ProgramExit& exit) {
      exit_code = exit.code;
    }
    platform::reset_event_state();
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(turns, c.turns);
    // Each turn shows the pointer, without the tick of a pointer shown by the game's own rule.
    std::vector<std::string> pointer = details("pointer");
    pointer.erase(pointer.begin(), pointer.begin() + static_cast<std::ptrdiff_t>(shown_before));
    int shown = 0;
    for (const std::string& p : pointer) shown += p == "show";
    EXPECT_EQ(shown, 4);
  }
  for (const std::string& tone : details("tone")) EXPECT_NE(tone, "200 Hz 1 ticks");
}

TEST_F(TurnLoopTest, AnEmpiresTurnStartsFromItsOwnSettingsAndDropsTheKeysOfItsTune) {
  // What the last empire's turn left: a reserve kind, the computer's quick speed, its colour
  // and a zoom; and keys typed meanwhile.
  human_delay = 2;
  preset_reserve_kind = 3;
  delay_unit = 0.1f;
  draw_color = 9;
  wheel_count = 5;
  zoom_level = 3;
  msr_on = 0;
  platform::push_key(platform::plain_key('s'));
  acting_empire = kHuman;

  struct Seen {
    float preset, delay, color, zoom;
  } during_tune{-1, -1, -1, -1};
  device.at(0.6, [&during_tune] {
    during_tune = {preset_reserve_kind, delay_unit, draw_color, zoom_level};
    platform::push_key(platform::plain_key(27));
    platform::push_key(platform::plain_key('f'));
  });
  std::size_t tunes_at_start = 99;
  float kind_at_end = -1, blocking_at_end = -1, number_at_end = -1;
  empire_turn_hook = [&](TurnMoment moment) {
    if (moment == TurnMoment::Start) {
      tunes_at_start = device.records_of("melody").size();
    } else {
      kind_at_end = acting_kind;
      blocking_at_end = blocking_color;
      number_at_end = acting_number;
    }
  };
  run_empire_turn();

  EXPECT_EQ(tunes_at_start, 0u);
  EXPECT_EQ(details("melody"), std::vector<std::string>{"l16o2fgl4do1b"});
  EXPECT_GE(device.now(), 1.25);  // the game waited for the tune
  // Speed and reserve kind are put back before the tune; colour and view after it.
  EXPECT_EQ(during_tune.preset, 0);
  EXPECT_EQ(during_tune.delay, 2);
  EXPECT_EQ(during_tune.color, 9);
  EXPECT_EQ(during_tune.zoom, 3);
  EXPECT_EQ(draw_color, 4);
  EXPECT_EQ(zoom_level, 1);
  EXPECT_EQ(wheel_count, 1);
  EXPECT_EQ(msr_on, 1);
  // Neither the Esc nor the "f" typed during the tune did anything.
  EXPECT_EQ(delay_unit, 2);
  EXPECT_FALSE(platform::key_waiting());
  EXPECT_EQ(kind_at_end, kind::army);
  EXPECT_EQ(blocking_at_end, 1);
  EXPECT_EQ(number_at_end, 11);
}

TEST_F(TurnLoopTest, SubsMoveFirstThenShipsThenArmiesEachKeptOffItsOwnTerrain) {
  // With the right button held, the first unit that comes up waits for its release: that is
  // the first kind whose phase runs. The units are on guard, so nothing else asks for input.
  struct Unit {
    int kind, number, x;
  };
  struct Case {
    std::vector<Unit> units;
    float first_kind, blocking, number;
  };
  const Case cases[] = {
      {{{kind::army, 1, kLandX}, {kind::ship, 2, kSeaX}, {kind::sub, 3, kSeaX}}, 6, 8, 3},
      {{{kind::army, 0, kLandX}, {kind::ship, 4, kSeaX}}, 2, 8, 4},
      {{{kind::army, 7, kLandX}}, 1, 1, 7},
  };
  acting_empire = kHuman;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_kind);
    units.fill(0);
    for (const Unit& u : c.units) {
      place(kHuman, u.kind, u.number, static_cast<float>(u.x), kY);
      guard(kHuman, u.kind, u.number);
    }
    button(kMouseRight, true);
    float kind_seen = -1, blocking_seen = -1, number_seen = -1;
    device.at(device.now() + 3, [&] {
      kind_seen = acting_kind;
      blocking_seen = blocking_color;
      number_seen = acting_number;
      button(kMouseRight, false);
    });
    run_empire_turn();
    EXPECT_EQ(kind_seen, c.first_kind);
    EXPECT_EQ(blocking_seen, c.blocking);
    EXPECT_EQ(number_seen, c.number);
  }
}

TEST_F(TurnLoopTest, AnEmpiresTurnSharesTheLuckPoolAndRunsItsCitiesBeforeItsUnitsMove) {
  // Both empires are present; the human holds a city at work on a ship and a sub on guard whose
  // wait for the held right button marks the first unit phase.
  luck_balance.fill(0);
  luck_balance(0) = 8;
  equipment_count(kHuman) = 1;
  cities_held(kComputer) = 1;
  city_count = 1;
  testing_support::place_city(1, kHuman, kLandX, kY, kind::ship);
  cities(1, city_field::required) = 5;
  acting_empire = kHuman;
  units.fill(0);
  place(kHuman, kind::sub, 3, kSeaX, kY);
  guard(kHuman, kind::sub, 3);

  float pool_at_start = -1;
  empire_turn_hook = [&pool_at_start](TurnMoment moment) {
    if (moment == TurnMoment::Start) pool_at_start = luck_balance(0);
  };
  button(kMouseRight, true);
  struct Seen {
    float pool, human, computer, progress;
  } at_first_unit{-1, -1, -1, -1};
  device.at(device.now() + 3, [&at_first_unit] {
    at_first_unit = {luck_balance(0), luck_balance(kHuman), luck_balance(kComputer),
                     cities(1, city_field::progress)};
    button(kMouseRight, false);
  });
  run_empire_turn();
  EXPECT_EQ(pool_at_start, 8);
  EXPECT_EQ(at_first_unit.pool, 0);
  EXPECT_EQ(at_first_unit.human, 4);
  EXPECT_EQ(at_first_unit.computer, 4);
  EXPECT_EQ(at_first_unit.progress, 1);
  EXPECT_EQ(cities(1, city_field::progress), 1);
}

}  // namespace
