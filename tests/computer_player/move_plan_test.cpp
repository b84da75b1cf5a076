// The plan of a computer unit's move: the planning view, holding with the reserve offer, the
// approach road with its aim line, and the quota hold.
#include <gtest/gtest.h>

#include <string>

#include "computer_player/computer_player.h"
#include "platform/draw.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "turn/turn_fixture.h"

namespace {

using namespace game;

// "Red." (empire 2) acts on the blank screen of the pointer tests; nothing on the board is a
// target: the cities are removed and no other empire has a unit.
class MovePlanTest : public turn_test::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    acting_empire = 2;
    empire_count = 2;
    city_count = 30;
    max_unit_number = 10;
    items_per_city = 2;
    draw_color = 4;  // the acting empire's colour, which the messages take
  }

  void place(float kind, float number, float x, float y, float carrier_kind = 0) {
    units(2, kind, number, unit_field::x) = x;
    units(2, kind, number, unit_field::y) = y;
    units(2, kind, number, unit_field::carrier_kind) = carrier_kind;
  }

  // Plans the move of unit `number` of `kind`, as the unit phase asks, and returns the text of
  // the message field while the plan showed it.
  std::string plan(float kind, float number) {
    acting_kind = kind;
    acting_number = number;
    std::string shown = field3();
    device.at(device.now() + 0.02, [&] { shown = field3(); });
    ai_request = 0;
    run_computer_player();
    return shown;
  }

  static std::string field3() { return platform::read_page_text_row(0, 23).substr(51, 28); }

  static int pixels_in_colour(int page, int colour) {
    int n = 0;
    for (int y = 1; y <= 350; ++y) {
      for (int x = 1; x <= 638; ++x) n += platform::screen_page(page).row(y)[x] == colour;
    }
    return n;
  }
};

TEST_F(MovePlanTest, AUnitWithNoTargetHoldsAndIsOfferedToTheReserve) {
  enum Support { kNone, kArmyNearby, kCityAt16 };
  const struct {
    const char* what;
    float kind;
    float carrier_kind;
    Support support;
    bool reserved;
  } cases[] = {
      {"an army on the map supports itself", kind::army, 0, kNone, true},
      {"an army aboard a ship alone", kind::army, kind::ship, kNone, false},
      {"an army aboard a ship beside an army ashore", kind::army, kind::ship, kArmyNearby, true},
      {"a stranded ship", kind::ship, 0, kNone, false},
      {"a ship 16 pixels from an own city", kind::ship, 0, kCityAt16, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    place(c.kind, 3, 150, 120, c.carrier_kind);
    if (c.support == kArmyNearby) place(kind::army, 7, 160, 128);
    if (c.support == kCityAt16) {
      cities(4, city_field::owner) = 2;
      cities(4, city_field::x) = 166;
      cities(4, city_field::y) = 120;
    }
    ai_moved = 1;
    aim_x = 5, aim_y = 5;
    const std::size_t sounds = device.records_of("sound").size();

    const std::string shown = plan(c.kind, 3);

    EXPECT_EQ(ai_request, 0);
    EXPECT_EQ(ai_moved, 0);
    EXPECT_EQ(aim_x, 150);
    EXPECT_EQ(aim_y, 120);
    EXPECT_EQ(reserve_count(2, c.kind), c.reserved ? 1 : 0);
    EXPECT_EQ(units(2, c.kind, 3, unit_field::x), c.reserved ? 0 : 150);
    EXPECT_EQ(shown, c.reserved ? std::string(28, ' ') : " Can't, NO ARMY or CITY     ");
    EXPECT_EQ(device.records_of("sound").size(), sounds);
    EXPECT_EQ(pixels_in_colour(0, 14), 0) << "no aim line after a hold";
    EXPECT_EQ(platform::drawing_page_number(), 0);
    EXPECT_EQ(platform::visible_page_number(), 0);
  }
}

TEST_F(MovePlanTest, EveryPlanStartsFromAFreshViewGoalAndCosts) {
  // The work page's picture, which the planning view must show.
  platform::select_pages(1, 0);
  platform::draw_line(10, 10, 300, 200, 9, platform::LineKind::FilledBox);
  work_on_page0();
  place(kind::army, 0, 100.5f, 37.25f);
  place(kind::army, 1, 400, 300);
  goal_x = goal_y = 7;
  best_city_cost = best_army_cost = 3;
  victim_empire = 4, victim_kind = 1, victim_number = 9;

  plan(kind::army, 0);
  EXPECT_EQ(goal_x, 100.5f);
  EXPECT_EQ(goal_y, 37.25f);
  EXPECT_EQ(best_city_cost, 1000);
  EXPECT_EQ(best_army_cost, 1000);
  EXPECT_EQ(victim_kind, 0);
  EXPECT_EQ(platform::screen_page(5).pixels, platform::screen_page(1).pixels);

  // The second unit's plan owes nothing to the first's.
  platform::select_pages(1, 0);
  platform::draw_line(0, 0, 639, 479, 6, platform::LineKind::FilledBox);
  work_on_page0();
  plan(kind::army, 1);
  EXPECT_EQ(goal_x, 400);
  EXPECT_EQ(goal_y, 300);
  EXPECT_EQ(best_city_cost, 1000);
  EXPECT_EQ(platform::screen_page(5).pixels, platform::screen_page(1).pixels);
}

TEST_F(MovePlanTest, ATargetMakesAStepAndTheAimLineShowsIt) {
  // A land strip for the army, on the page the ground probes read, with a neutral city on it
  // 30 pixels east: a near target, met 16 pixels short.
  platform::select_pages(3, 0);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  platform::draw_line(90, 90, 160, 110, 8, platform::LineKind::FilledBox);
  work_on_page0();
  blocking_color = 1;
  kind_speed(kind::army) = 20, kind_top_speed(kind::army) = 40, kind_radius(kind::army) = 16;
  place(kind::army, 0, 100, 100);
  cities(6, city_field::x) = 130, cities(6, city_field::y) = 100;
  mouse_left = 0;

  plan(kind::army, 0);

  EXPECT_EQ(best_city_cost, 30);
  EXPECT_EQ(ai_moved, 1);
  EXPECT_EQ(mouse_left, 1);
  EXPECT_EQ(speed_mode, 0);
  EXPECT_EQ(aim_x, 114);
  EXPECT_EQ(aim_y, 100);
  EXPECT_GE(ai_request, 0) << "the unit is never taken for a human's";
  int line = 0;
  for (int x = 100; x <= 114; ++x) line += platform::screen_page(0).row(100)[x] == 14;
  EXPECT_GE(line, 14) << "the line runs from the unit to its aim on the visible page";
  EXPECT_EQ(pixels_in_colour(5, 14), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
}

// An army adrift at sea 10 pixels from a neutral city: the near step of 0 stays at sea, so the
// approach holds and nothing marks the unit's spot.
TEST_F(MovePlanTest, ANearApproachThatHoldsDrawsNoAimLine) {
  platform::select_pages(3, 0);
  platform::draw_line(1, 1, 638, 350, 1, platform::LineKind::FilledBox);
  work_on_page0();
  blocking_color = 1;
  kind_speed(kind::army) = 20, kind_top_speed(kind::army) = 40, kind_radius(kind::army) = 16;
  place(kind::army, 0, 100, 100);
  cities(6, city_field::x) = 110, cities(6, city_field::y) = 100;

  plan(kind::army, 0);

  EXPECT_EQ(best_city_cost, 10);
  EXPECT_EQ(ai_moved, 0);
  EXPECT_EQ(aim_x, 100);
  EXPECT_EQ(aim_y, 100);
  EXPECT_EQ(pixels_in_colour(0, 14), 0);
}

TEST_F(MovePlanTest, TheQuotaHoldEndsAtOnceOnlyOverTheRoundedLimit) {
  const struct {
    float items_per_city;
    float cities;
    float units_on_map;
    bool ends_at_once;
  } cases[] = {
      {2, 3, 6, false},    {2, 3, 7, true},      {2.5f, 1, 2, false}, {2.5f, 1, 3, true},
      {2.5f, 3, 8, false}, {0.1f, 25, 3, false}, {2, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.items_per_city << " x " << c.cities << ", " << c.units_on_map << " units");
    SetUp();
    ai_turn = 1;
    items_per_city = c.items_per_city;
    cities_held(2) = c.cities;
    equipment_count(2) = c.units_on_map;
    place(kind::army, 0, 150, 120);
    acting_kind = kind::army, acting_number = 0;
    acting_x = 150, acting_y = 120;
    aim_x = 7, aim_y = 8;
    ai_moved = 1;

    hold_if_over_quota();

    EXPECT_EQ(ai_moved, 0);
    EXPECT_EQ(aim_x, c.ends_at_once ? 7 : 150);
    EXPECT_EQ(aim_y, c.ends_at_once ? 8 : 120);
    EXPECT_EQ(reserve_count(2, kind::army), c.ends_at_once ? 0 : 1);
  }
}

}  // namespace
