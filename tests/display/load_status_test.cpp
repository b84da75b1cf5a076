// The acting unit's load line: cargo of ships and bombers, a carrier's aircraft, fuel and bombs.
#include <algorithm>
#include <string>

#include "display/load_status.h"
#include "display/pages.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/text.h"

namespace {

using namespace game;
using display_test::blanks;
using display_test::PanelTest;

// 8 characters and 32 dashes make 40, the full width of field 4, so a comparison with this marker
// notices a change in any of its columns.
const std::string kOldLine = "old line" + std::string(32, '-');

// The tests fill the acting unit's globals and the army records, call show_unit_load_status and
// read the text and colours back from pages 0 to 3. The draw colour starts at 13, the value
// expect_line wants to find again after the call.
class LoadStatusTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    install_counting_trap();
    empire_count = 2;
    max_unit_number = 10;
    empire_color(1) = 13;
    empire_color(2) = 6;
    acting_empire = 1;
    draw_color = 13;
    fuel_warned = 1;  // the fuel warning has its own tests
  }

  // Writes just the army's own record; nothing is entered on the carrier's side. An x of 0 puts
  // the army off the map.
  static void board(float empire, float army, float carrier_kind, float carrier_number,
                    float guard = 0, float x = 100) {
    units(empire, 1, army, unit_field::x) = x;
    units(empire, 1, army, unit_field::carrier_kind) = carrier_kind;
    units(empire, 1, army, unit_field::carrier_number) = carrier_number;
    units(empire, 1, army, unit_field::guard) = guard;
  }

  // Field 4 (row 24, columns 1 to 40) of page `page`, with the blanks behind the text.
  static std::string field4(int page) { return text_at(page, 24, 1, 40); }

  static void expect_line(const std::string& line, int colour) {
    for (int page = 0; page <= 3; ++page) {
      // A line longer than the field widens the comparison, so its tail is checked as well. A
      // shorter one must be followed by blanks up to column 40, which proves that older text was
      // wiped.
      const int width = std::max(40, static_cast<int>(line.size()));
      EXPECT_EQ(text_at(page, 24, 1, width), line + blanks(width - static_cast<int>(line.size())))
          << page;
      // An empty line has no lit pixels, so there is no text colour to look for.
      if (!line.empty()) {
        EXPECT_EQ(cell_colours(page, 24, 1), (std::set<int>{0, colour})) << page;
      }
    }
    // Whatever page and colour the call used for its output, it must hand back page 0 for drawing
    // and viewing, and colour 13.
    EXPECT_EQ(draw_color, 13);
    EXPECT_EQ(message_text, "");
    EXPECT_EQ(drawing_page(), 0);
    EXPECT_EQ(visible_page(), 0);
  }

  // Fills field 4 of every page with a marker, to show what a call leaves alone.
  static void mark_field4() {
    for (int page = 0; page <= 3; ++page) {
      platform::select_pages(screen_image, page, 0);
      platform::set_text_cursor(24, 1);
      platform::print_text(kOldLine, false);
    }
    // The loop ends with page 3 selected for drawing, so page 0 has to be selected again before
    // the call under test.
    work_on_page0();
  }
};

TEST_F(LoadStatusTest, ShipListsTheArmiesWhoseRecordsNameIt) {
  acting_kind = 2;
  acting_number = 3;
  acting_load = 1;  // only its zero test counts
  board(1, 0, 2, 3);
  board(1, 5, 2, 3, 1);
  board(1, 7, 2, 3, 1, 0);  // off the map, but its record names the ship
  board(1, 2, 2, 4);        // aboard another ship
  board(1, 4, 7, 3);        // aboard bomber 3
  board(1, 6, 2, 3, 2);     // a guard value other than 1 is no guard
  board(2, 1, 2, 3);        // another empire's army
  message_code = 27;
  show_unit_load_status();
  expect_line("Carrying  Army 0 Army 5/grd Army 6 Army 7/grd", 2);
  EXPECT_EQ(message_code, 4);
  // The scan of army numbers runs from 0 to max_unit_number, 10 here, and leaves its counter one
  // past the end.
  EXPECT_EQ(probe_number, 11);
  EXPECT_EQ(probe_caller, 6);
}

TEST_F(LoadStatusTest, ShipWithoutArmiesShowsTheWordAloneAndAnEmptyShipNothing) {
  acting_kind = 2;
  acting_number = 3;
  acting_load = 2;
  show_unit_load_status();
  expect_line("Carrying", 2);

  // The marker and the odd values 9, 27 and 42 would betray a write. A ship with load 0 must leave
  // them as they are, so its old line is not even blanked.
  mark_field4();
  acting_load = 0;
  draw_color = 9;
  message_code = 27;
  probe_number = 42;
  show_unit_load_status();
  EXPECT_EQ(field4(2), kOldLine);
  EXPECT_EQ(draw_color, 9);
  EXPECT_EQ(message_code, 27);
  EXPECT_EQ(probe_number, 42);
}

TEST_F(LoadStatusTest, FighterFuelTurnsYellowBelowThreeAndRedBelowTwo) {
  acting_kind = 3;
  struct Case {
    float fuel;
    std::string line;
    int colour;
  } cases[] = {{3, "Fuel 3", 9}, {2.5f, "Fuel 2.5", 14}, {2, "Fuel 2", 14}, {1.99f, "Fuel 1.99", 4},
               {1, "Fuel 1", 4}, {0, "Fuel 0", 4},       {-1, "Fuel-1", 4}};
  // The limits are strict: 3 keeps colour 9, 2.5 and 2 give 14, and 1.99 already gives 4. A number
  // of 0 or more is printed with a blank in front, and a minus sign takes that place, hence
  // "Fuel-1".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    acting_fuel = c.fuel;
    show_unit_load_status();
    expect_line(c.line, c.colour);
    EXPECT_EQ(message_code, 4);
  }
}

TEST_F(LoadStatusTest, FighterBomberShowsItsBombsFromColumnTenBesideItsFuel) {
  acting_kind = 4;
  acting_fuel = 4;
  struct Case {
    float load;
    int colour;
  } cases[] = {{2, 9}, {1, 14}, {0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    acting_load = c.load;
    show_unit_load_status();
    const std::string bombs = "A-bombs " + std::to_string(static_cast<int>(c.load));
    for (int page = 0; page <= 3; ++page) {
      // "Fuel 4" takes 6 columns and 3 blanks follow, so the bombs start at column 10. Their text
      // is 9 long, which leaves 22 of the last 31 columns blank.
      EXPECT_EQ(field4(page), "Fuel 4" + blanks(3) + bombs + blanks(31 - 9)) << page;
      // The two parts are coloured separately: the fuel stays 9 while the bomb count goes from 9
      // through 14 to 4 as the load falls.
      EXPECT_EQ(cell_colours(page, 24, 1), (std::set<int>{0, 9})) << page;
      EXPECT_EQ(cell_colours(page, 24, 10), (std::set<int>{0, c.colour})) << page;
    }
    EXPECT_EQ(message_code, 41);
    EXPECT_EQ(draw_color, 13);
  }
}

TEST_F(LoadStatusTest, CarrierCountsFightersAsOneAndFighterBombersAsThree) {
  acting_kind = 5;
  struct Case {
    float load;
    std::string line;
  } cases[] = {{0, ""},
               {1, "Carrying 1 F1"},
               {2, "Carrying 2 F1"},
               {3, "Carrying 1 FB"},
               {4, "Carrying 1 F1 1 FB"},
               {5, "Carrying 2 F1 1 FB"},
               {6, "Carrying 2 FB"},
               {2.5f, "Carrying 2.5 F1"},  // rounds to 2 for the division
               {3.5f, "Carrying .5 F1 1 FB"}};
  // The rounded load divided by 3 gives the whole FBs, and the F1s are what the unrounded load has
  // left. Load 5 gives 1 FB and 2 F1; 3.5 rounds to 4, giving 1 FB, and leaves 3.5 - 3 = .5. Load
  // 0 does blank the old marker, unlike an empty ship.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    mark_field4();
    acting_load = c.load;
    show_unit_load_status();
    expect_line(c.line, 7);
  }
}

TEST_F(LoadStatusTest, BomberShowsFuelWithBombsOrTheAirborneArmiesAboard) {
  acting_kind = 7;
  acting_number = 2;
  struct Case {
    const char* what;
    float fuel, load;
    std::string line;
  } cases[] = {
      {"bombs", 6, 4, "Fuel= 6     A-bombs 4"},
      {"refueler", 10, 0, "Fuel= 10     A-bombs 0"},
      {"overdrawn refueler", -1, 0, "Fuel=-1     A-bombs 0"},
      {"airborne army", 6, 5,
       "Fuel= 6 Carrying Airborn 0 Carrying Airborn 3/grd"
       " Carrying Airborn 10"},
  };
  board(1, 0, 7, 2);
  board(1, 3, 7, 2, 1);
  board(1, 10, 7, 2, 0, 0);
  board(1, 4, 7, 3);  // another bomber
  board(1, 5, 2, 2);  // aboard ship 2
  board(2, 6, 7, 2);  // another empire's
  // The same armies are on record in each case, but only load 5 lists them; loads 0 and 4 are
  // shown as a bomb count. Army 10 is listed although its x is 0, because the record's carrier
  // decides.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    acting_fuel = c.fuel;
    acting_load = c.load;
    show_unit_load_status();
    // A line longer than field 4 is printed whole over the cells to its right.
    for (int page = 0; page <= 3; ++page) {
      const std::string row = text_at(page, 24, 1, 80);
      EXPECT_EQ(row.substr(0, c.line.size()), c.line) << page;
      // For a 21-character line this wants 19 blanks up to column 40. The army line has 69
      // characters, so both sides become empty strings and nothing is asked of the cells behind
      // it.
      EXPECT_EQ(row.substr(c.line.size(), 40 - std::min<std::size_t>(40, c.line.size())),
                blanks(40 - static_cast<int>(std::min<std::size_t>(40, c.line.size()))))
          << page;
      EXPECT_EQ(cell_colours(page, 24, 1), (std::set<int>{0, 9})) << page;
    }
    EXPECT_EQ(draw_color, 13);
  }
}

TEST_F(LoadStatusTest, KindsWithoutALineChangeNothing) {
  for (float kind : {1.0f, 6.0f, 8.0f, 9.0f, 10.0f, 0.0f, 11.0f, -0.5f}) {
    SCOPED_TRACE(kind);
    mark_field4();
    // Page 2 is chosen so that a call which reselects page 0 on its way out would be noticed.
    platform::select_pages(screen_image, 2, 0);
    acting_kind = kind;
    draw_color = 9;
    message_code = 27;
    // The fuel warning runs from the load line even for kinds that show nothing, so the flag must
    // come back as 1.
    fuel_warned = 0;
    show_unit_load_status();
    EXPECT_EQ(field4(0), kOldLine);
    EXPECT_EQ(draw_color, 9);
    EXPECT_EQ(message_code, 27);
    EXPECT_EQ(drawing_page(), 2);
    EXPECT_EQ(fuel_warned, 1);
    // Errors are delivered to the trap while events are handled, so the list is read only after
    // this. -0.5 rounds to 0 and must not count as negative.
    platform::handle_pending_events();
    EXPECT_TRUE(trapped_errors().empty());
  }
}

TEST_F(LoadStatusTest, KindIsRoundedAndANegativeKindIsAnError) {
  acting_fuel = 4;
  acting_load = 2;
  expect_error(5);
  // The tie rounds to the even 4. Bombs appear at column 10, offset 9 in the string, which the
  // line for kind 3 would leave blank.
  acting_kind = 3.5f;  // the fighter-bomber's line
  show_unit_load_status();
  EXPECT_EQ(field4(0).substr(9, 9), "A-bombs 2");

  mark_field4();
  acting_kind = -1;
  show_unit_load_status();
  platform::handle_pending_events();
  EXPECT_EQ(trapped_errors(), std::vector<int>{5});
  EXPECT_EQ(field4(0), kOldLine);
}

}  // namespace
