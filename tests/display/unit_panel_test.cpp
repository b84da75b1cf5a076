// The holdings recount, the unit-kind panel, the command row with its logistics line, and the
// refresh of all four pages.
#include <cstdint>
#include <string>
#include <vector>

#include "display/messages.h"
#include "display/pages.h"
#include "display/panels.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "state/built_in_tables.h"

namespace {

using namespace game;
using display_test::blanks;
using display_test::PanelTest;

class UnitPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    define_names();
    city_count = 30;
    max_unit_number = 10;
    empire_count = 3;
    empire_color(1) = 13;
    empire_color(2) = 6;
    acting_empire = 2;
    items_per_city = 2;
  }

  static void give_city(int city, float owner, float order_kind) {
    cities(city, city_field::owner) = owner;
    cities(city, city_field::order_kind) = order_kind;
  }
  static void place_unit(float empire, float kind, float number, float x = 100) {
    units(empire, kind, number, unit_field::x) = x;
  }

  // Four cities of empire 2: two ordering armies, one a ship, one without an order; three
  // ICBMs and two armies (one on guard, one aboard a ship); an empty slot; other empires' holdings.
  static void set_up_holdings() {
    give_city(1, 2, 1);
    give_city(4, 2, 1);
    give_city(7, 2, 2);
    give_city(9, 2, 0);
    give_city(2, 1, 1);
    give_city(3, 0, 0);
    for (float n : {0.0f, 4.0f, 10.0f}) place_unit(2, 8, n);
    place_unit(2, 1, 0);
    units(2, 1, 0, unit_field::guard) = 1;
    place_unit(2, 1, 3);
    units(2, 1, 3, unit_field::carrier_kind) = 2;
    place_unit(2, 2, 5, 0);  // in reserve or destroyed
    place_unit(1, 1, 0);
    place_unit(3, 6, 2);
  }
};

TEST_F(UnitPanelTest, RecountFindsTheActingEmpiresCitiesOrdersAndUnits) {
  set_up_holdings();
  cities_held(1) = 5;
  equipment_count(1) = 8;
  reserve_count(1, 0) = 3;
  reserve_count(2, 1) = 4;
  unit_count(1, 1) = 9;
  owned_count(3) = 2;  // the default deal's tally
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);  // a second recount finds the same
    recount_holdings();
    EXPECT_EQ(cities_held(2), 4);
    EXPECT_EQ(owned_count(0), 4);
    EXPECT_EQ(order_count(0), 3);
    EXPECT_EQ(order_count(1), 2);
    EXPECT_EQ(order_count(2), 1);
    EXPECT_EQ(reserve_count(2, 0), 1);
    EXPECT_EQ(unit_count(2, 8), 3);
    EXPECT_EQ(unit_count(2, 1), 2);
    EXPECT_EQ(unit_count(2, 2), 0);
    EXPECT_EQ(equipment_count(2), 2);
    // Invariants of every recount.
    EXPECT_EQ(cities_held(2), order_count(0) + reserve_count(2, 0));
    float orders = 0, equipment = 0;
    for (int k = 1; k <= 10; ++k) {
      orders += order_count(k);
      if (k != 8) equipment += unit_count(2, k);
    }
    EXPECT_EQ(orders, order_count(0));
    EXPECT_EQ(equipment, equipment_count(2));
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(owned_count(i), 0) << i;
    // Other empires keep their holdings, but their unit counts are cleared.
    EXPECT_EQ(cities_held(1), 5);
    EXPECT_EQ(equipment_count(1), 8);
    EXPECT_EQ(reserve_count(1, 0), 3);
    EXPECT_EQ(reserve_count(2, 1), 4);
    for (int e = 0; e <= 10; ++e)
      for (int k = 0; k <= 10; ++k)
        if (e != 2 || k == 0) {
          EXPECT_EQ(unit_count(e, k), 0) << e << "," << k;
        }
  }
}

TEST_F(UnitPanelTest, KindCellsShowLabelsAndCountsOnTheirButtons) {
  for (int c = 1; c <= 12; ++c) give_city(c, 2, c <= 3 ? 2 : 0);
  place_unit(2, 6, 0);
  place_unit(2, 6, 7);
  reserve_count(2, 9) = 100;
  reserve_count(2, 1) = 4;
  count_and_draw_unit_panel();
  EXPECT_EQ(text_at(0, 28, 1, 16), "CITY  12 3  9   ");
  EXPECT_EQ(text_at(0, 28, 17, 16), "ARMY" + blanks(7) + " 4   ");
  EXPECT_EQ(text_at(0, 28, 33, 16), "SHIP" + blanks(4) + " 3" + blanks(6));
  EXPECT_EQ(text_at(0, 29, 17, 16), "SUB\xf7  2 " + blanks(8));
  EXPECT_EQ(text_at(0, 29, 65, 16), "n/a" + blanks(8) + " 100 ");  // fits up to column 80
  EXPECT_EQ(text_at(0, 29, 1, 16), "n/a" + blanks(13));            // no cities on row 29
  EXPECT_EQ(cell_colours(0, 28, 1), (std::set<int>{2, 20}));
  EXPECT_EQ(cell_colours(0, 28, 17), (std::set<int>{10, 20}));
  EXPECT_EQ(cell_colours(0, 29, 65), (std::set<int>{13, 20}));
  EXPECT_EQ(cell_colours(0, 28, 8), (std::set<int>{0, 4}));   // cities held
  EXPECT_EQ(cell_colours(0, 28, 42), (std::set<int>{0, 9}));  // orders
  EXPECT_EQ(cell_colours(0, 28, 29), (std::set<int>{0, 2}));  // reserve
  EXPECT_EQ(text_at(0, 30, 1, 80), blanks(80));               // nothing wrapped
}

TEST_F(UnitPanelTest, AFigureThatDropsToZeroOrShrinksIsErased) {
  give_city(1, 2, 0);
  reserve_count(2, 4) = 100;
  reserve_count(2, 1) = 1;
  place_unit(2, 1, 0);
  count_and_draw_unit_panel();
  EXPECT_EQ(text_at(0, 28, 17, 16), "ARMY  1     1   ");
  reserve_count(2, 4) = 7;
  reserve_count(2, 1) = 0;
  place_unit(2, 1, 0, 0);
  give_city(1, 0, 0);
  count_and_draw_unit_panel();
  EXPECT_EQ(text_at(0, 28, 17, 16), "ARMY" + blanks(12));
  EXPECT_EQ(text_at(0, 28, 65, 16), "n/a" + blanks(8) + " 7   ");
  EXPECT_EQ(text_at(0, 28, 1, 16), "CITY  0 " + blanks(8));  // held is shown even at 0
}

TEST_F(UnitPanelTest, CommandRowPromptsTakeTheCallersColour) {
  draw_color = 9;
  acting_kind = 1;
  show_command_row();
  for (int page = 0; page <= 3; ++page) {
    EXPECT_EQ(text_row(page, 30),
              " PO's {new}/    "
              " GRD {on}/{off} "
              " RSV {in}/{out} " +
                  blanks(16) + " Instructions   ")
        << page;
    EXPECT_EQ(cell_colours(page, 30, 2), (std::set<int>{0, 9})) << page;
  }
  EXPECT_EQ(draw_color, 6);
  EXPECT_EQ(message_code, 6);
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(drawing_page(), 0);
}

TEST_F(UnitPanelTest, RefuelerPromptOnlyForABomberLandedAtABase) {
  struct Case {
    float kind, landing;
    bool shown;
  } cases[] = {{7, 2, true}, {7, 1, false}, {7, 3, false}, {2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.landing);
    clear_message_rows();
    acting_kind = c.kind;
    landing_state = c.landing;
    show_command_row();
    EXPECT_EQ(text_at(1, 30, 49, 16), c.shown ? " REFUELER{1}/ ? " : blanks(16));
  }
}

TEST_F(UnitPanelTest, LogisticsLineShowsTheCountAgainstOneMoreThanTheLimit) {
  struct Case {
    float items, cities, count;
    std::string line;
    int colour;
  } cases[] = {
      {2, 3, 5, "LOGISTICS : Eqt= 5 Limit= 7", 6},
      {2, 3, 6, "LOGISTICS : Eqt= 6 Limit= 7", 14},
      {2, 3, 7, "LOGISTICS : Eqt= 7 Limit= 7", 4},
      {2, 0, 0, "LOGISTICS : Eqt= 0 Limit= 1", 14},
      {2, 0, 1, "LOGISTICS : Eqt= 1 Limit= 1", 4},
      {2.5f, 1, 0, "LOGISTICS : Eqt= 0 Limit= 3", 6},  // ties go to the even limit
      {2.5f, 3, 0, "LOGISTICS : Eqt= 0 Limit= 9", 6},
      {2.5f, 5, 12, "LOGISTICS : Eqt= 12 Limit= 13", 14},
      {0.1f, 25, 0, "LOGISTICS : Eqt= 0 Limit= 4", 6},  // the exact product, just above 2.5
      {0.1f, 5, 1, "LOGISTICS : Eqt= 1 Limit= 2", 14},
      {0.7f, 5, 0, "LOGISTICS : Eqt= 0 Limit= 4", 6},  // just below 3.5
      {-1, 3, 0, "LOGISTICS : Eqt= 0 Limit=-2", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    items_per_city = c.items;
    cities_held(2) = c.cities;
    equipment_count(2) = c.count;
    draw_color = 9;
    show_command_row();
    for (int page = 0; page <= 3; ++page) {
      EXPECT_EQ(text_at(page, 25, 1, 39), c.line + blanks(39 - static_cast<int>(c.line.size())))
          << page;
      EXPECT_EQ(cell_colours(page, 25, 1), (std::set<int>{0, c.colour})) << page;
    }
    EXPECT_EQ(draw_color, 6);
  }
}

TEST_F(UnitPanelTest, RefreshRecountsThenShowsTheSameRowsOnEveryPage) {
  set_up_holdings();
  equipment_count(2) = 40;  // stale since the last refresh
  cities_held(2) = 0;
  draw_color = 9;
  std::vector<std::vector<uint8_t>> maps;
  for (int page = 0; page <= 3; ++page) {
    paint_pattern(page);
    maps.push_back(rows_of(page, 0, 351));
  }
  platform::select_pages(screen_image, 3, 1);
  show_unit_panel_all_pages();
  // Row 30's last field ends in column 80 below the text window: no page scrolled.
  for (int page = 0; page <= 3; ++page) EXPECT_EQ(rows_of(page, 0, 351), maps[page]) << page;
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
  EXPECT_EQ(draw_color, 6);
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(message_code, 6);
  EXPECT_EQ(equipment_count(2), 2);
  // The logistics line comes from this refresh's recount: 4 cities at 2 items each.
  EXPECT_EQ(text_at(0, 25, 1, 28), "LOGISTICS : Eqt= 2 Limit= 9 ");
  // The prompts in the caller's colour.
  EXPECT_EQ(cell_colours(0, 30, 2), (std::set<int>{0, 9}));
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(rows_of(page, 24 * 16, 25 * 16 - 1), rows_of(0, 24 * 16, 25 * 16 - 1)) << page;
    EXPECT_EQ(rows_of(page, 27 * 16, 480 - 1), rows_of(0, 27 * 16, 480 - 1)) << page;
    // The command row was the last thing printed on pages 1 to 3.
    EXPECT_EQ(platform::screen_page(page).text_row, 25) << page;
  }
  // Page 0 had the unit panel again after the command row.
  EXPECT_EQ(platform::screen_page(0).text_row, 29);

  // A second refresh, now in the empire's colour, leaves the same rows and counts.
  const auto rows = rows_of(0, 24 * 16, 480 - 1);
  draw_color = 9;
  show_unit_panel_all_pages();
  EXPECT_EQ(rows_of(0, 24 * 16, 480 - 1), rows);
  EXPECT_EQ(equipment_count(2), 2);
  EXPECT_EQ(cities_held(2), 4);
}

}  // namespace
